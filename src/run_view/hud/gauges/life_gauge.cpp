/*
 * Turns the life into two bars, a pursuer's mark and a warning level. Both resetLife and editLife
 * change the life first and then call redraw, which sets the bars, moves the mark and calls
 * enterWarning when the level differs from the last one entered. The gauge's own actions carry
 * both the shake and the red flashing, so a new level stops them together and starts afresh.
 */
#include "run_view/hud/gauges/life_gauge.h"

#include "run_view/hud/parts.h"
#include "ui/shake.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kPursuerStartX = 26;
constexpr Color3 kAlarmRed{255, 0, 0};

/// Each warning has two frames of its own.
Action pursuerRun(LifeWarning level) {
    // Far takes frames 1 and 2, Near 3 and 4, Close 5 and 6. None has no frames, and redraw
    // returns before it could get here.
    const int last = 2 * static_cast<int>(level);
    const auto frames = engine::frameNames("game_ui_hud_enemy_bar_03_{:02}.png", last - 1, last);
    return act::repeatForever(act::animate(frames, 0.1f, act::AtEnd::RestoreFrame));
}

} // namespace

float pursuerMarkX(float mainPercent, float barWidth, float startX, float stopX) {
    // On a bar 400 wide, 75 percent gives 100. The stop is applied last, so it wins if it lies
    // left of the start.
    return std::min(std::max((100 - mainPercent) / 100 * barWidth, startX), stopX);
}

bool HUD_EnemySprite::init(CharacterNumber hero, float startLife) {
    heroNumber = hero;
    life = Life(startLife);
    setDisplayFrame("game_ui_hud_enemy_bar_01.png");
    const Vec2 centre = getContentSize().centre();
    addPicture(this, "game_ui_hud_enemy_bar_01_01.png", centre);
    mainBar = addBar(this, "game_ui_hud_enemy_bar_04.png", BarEdge::Right, centre);
    extraBar = addBar(this, "game_ui_hud_enemy_bar_05.png", BarEdge::Left, centre);
    extraBar->setOpacity(150);
    faceSprite = addPicture(this, heroFaceFrame(hero), {getWidth() - 33, centre.y});
    dosaMark = addPicture(this, "game_ui_hud_enemy_bar_03_01.png", {kPursuerStartX, centre.y});
    lockSprite = addPicture(this, "game_ui_hud_enemy_lock.png", {kPursuerStartX, centre.y});
    return true;
}

void HUD_EnemySprite::resetLife(CharacterNumber hero, float startLife) {
    heroNumber = hero;
    life = Life(startLife);
    // redraw may change the face through enterWarning, so the face for the new hero is set after
    // it.
    redraw();
    faceSprite->setDisplayFrame(heroFaceFrame(hero));
}

bool HUD_EnemySprite::editLife(float delta) {
    const bool isAlive = life.edit(delta);
    // The bars have to be redrawn before isExtraBarEmpty reads them. The shake also has to follow,
    // since a new warning level stops the gauge's actions and would cut it short.
    redraw();
    if (delta > 0 && isExtraBarEmpty())
        shake();
    return isAlive;
}

void HUD_EnemySprite::showDosaFaceAction() {
    if (isExtraBarEmpty())
        popIn(*dosaMark, 0.4f);
}

void HUD_EnemySprite::redraw() {
    const float percent = life.mainPercent();
    mainBar->setPercentage(percent);
    extraBar->setPercentage(life.extraPercent());

    const LifeWarning level = lifeWarningFor(percent);
    lockSprite->setVisible(level == LifeWarning::None);
    if (level == LifeWarning::None) {
        stopPursuer();
        return;
    }
    // He may reach the face, but not cover it.
    constexpr float kReach = 12;
    // The mark stops where its right edge is kReach past the left edge of the face, whatever the
    // widths of the two pictures.
    const float faceEdge = faceSprite->getPositionX() - faceSprite->getWidth() / 2;
    const float stopX = faceEdge - dosaMark->getWidth() / 2 + kReach;
    dosaMark->setPositionX(pursuerMarkX(percent, mainBar->getWidth(), kPursuerStartX, stopX));
    // Without this check each edit of the life would start the mark's run and the flashing from
    // the beginning.
    if (level != warning)
        enterWarning(level);
}

void HUD_EnemySprite::stopPursuer() {
    dosaMark->stopAllActions();
    // It may have been popping in.
    dosaMark->setScale(1);
    dosaMark->setOpacity(engine::kOpaque);
}

void HUD_EnemySprite::enterWarning(LifeWarning level) {
    warning = level;
    stopAllActions();
    // Stopping the actions also drops the call that would have ended a shake, so the gauge is put
    // back by hand. The colour and the mark's rotation are reset for the same reason: the flashing
    // and the rocking can stop halfway.
    endShake();
    setColor(engine::kWhite);
    stopPursuer();
    dosaMark->setRotation(0);
    dosaMark->runAction(pursuerRun(level));

    if (level == LifeWarning::Near)
        faceSprite->setDisplayFrame(heroFaceFrame(heroNumber, HeroMood::Worried));
    if (level == LifeWarning::Close) {
        faceSprite->setDisplayFrame(heroFaceFrame(heroNumber, HeroMood::Frightened));
        runAction(act::repeatForever(act::sequence({act::tintTo(0.1f, kAlarmRed), act::tintTo(0.1f, engine::kWhite)})));
        dosaMark->runAction(act::repeatForever(act::sequence({act::rotateTo(0.3f, -20), act::rotateTo(0.3f, 15)})));
    }
}

void HUD_EnemySprite::shake() {
    // A second shake would take a place in mid-shake for the gauge's own.
    if (savedPosition)
        return;
    // While this holds a value a shake is under way, so it has to be set before the action starts.
    savedPosition = getPosition();
    const auto toAndFro = [](Vec2 side) { return shakeBy(0.03f, {side, -side, -side, side}); };
    runAction(act::sequence({toAndFro({7, 0}), toAndFro({0, 7}), act::call([this] { endShake(); })}));
}

void HUD_EnemySprite::endShake() {
    // Reads the place and clears it in one step, which also allows the next shake. With no shake
    // under way nothing happens, so enterWarning can call this at any time.
    if (savedPosition)
        setPosition(*std::exchange(savedPosition, std::nullopt));
}

} // namespace jolvak
