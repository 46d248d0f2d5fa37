/*
 * Shows a belt of six prize icons that passes behind a window and can go round without end. The
 * caller moves it step by step with scrollClipping, reads icon positions through iconOf and calls
 * showPick at the stop. Icons change place but not their order as children, so a prize number
 * keeps naming the same icon.
 */
#include "run_view/popups/last_chance_popup.h"

#include "run_view/hud/parts.h"

namespace jolvak {
namespace {

constexpr Size kWindow{678, 135};
constexpr int kReelZ = 1;
constexpr int kCoverZ = 2;

Vec2 reelCentre() {
    return winCentre() + Vec2{0, -33};
}

} // namespace

bool LastChanceClipping::init() {
    setClipRect(Rect(reelCentre() - kWindow.centre(), kWindow));
    Vec2 place = reelCentre() - kWindow.at(0.5f, 0);
    // The first icon is centred on the window's left edge, 339 points from the middle, and each
    // icon's width gives the step to the next.
    for (const std::string& frame : engine::frameNames("game_ui_pop_item_{:02}.png", 1, kPrizeCount))
        place.x += addPicture(this, frame, place)->getWidth();
    return true;
}

bool Pop_LastChanceSprite::init() {
    addPicture(this, "game_ui_pop_lastChance_bg.png", winCentre());
    addPicture(this, "game_ui_pop_lastChance_text.png", winCentre() + Vec2{0, 120});
    reel = addChild(LastChanceClipping::create(), kReelZ);
    pickEffect = addHiddenPicture(this, "game_ui_pop_lastChance_pick_effect_01.png", reelCentre(), kCoverZ);
    pickBox = addHiddenPicture(this, "game_ui_pop_lastChance_pickBox_01.png", reelCentre(), kCoverZ);
    addPicture(this, "game_ui_pop_lastChance_pickBox_02.png", reelCentre(), kCoverZ);
    cover = addPicture(this, "game_ui_pop_lastChance_cover.png", winCentre(), kCoverZ);
    pickAnimate = act::animate(engine::frameNames("game_ui_pop_lastChance_pick_effect_{:02}.png", 1, 3), 0.05f);
    return true;
}

void Pop_LastChanceSprite::scrollClipping(float dx) {
    for (int prize = 0; prize < LastChanceClipping::kPrizeCount; ++prize) {
        Node* icon = iconOf(prize);
        if (icon->boundingBox().maxX() <= cover->boundingBox().minX()) {
            // The first icon to go round lands behind icon 5 and becomes the rightmost, so icon 1
            // later lands behind icon 0.
            icon->setPosition(iconOf(rightmostIndex)->getPosition() + Vec2{icon->getWidth(), 0});
            rightmostIndex = prize;
            break;
        }
    }
    // Moves the wrapped icon along with the rest, which keeps the belt free of gaps. Since icons
    // go round from the left only, dx should be negative and smaller in size than an icon's width.
    for (Node* icon : reel->getChildren())
        icon->moveBy({dx, 0});
}

void Pop_LastChanceSprite::showPick() {
    pickBox->setVisible(true);
    pickEffect->setVisible(true);
    // The effect hides itself when its animation ends, while the pick box stays on.
    pickEffect->runAction(act::sequence({pickAnimate, act::call([this] { showPickComplete(); })}));
}

} // namespace jolvak
