/*
 * Plays the opening scene, from the sleeping heroes to the chase that leads to the run. After
 * showIntro each stage starts the next from the end of its own animation: wakeHero, then
 * startHopping, then the cycle of hop, fly and land. The first landing wakes the pursuer, whose
 * run ends in changeScene. The hero's hops are computed frame by frame, while the pursuer moves by
 * timed actions, so the two keep pace only through the constants below.
 */
#include "run_view/intro/game_intro_layer.h"

#include "net/scene_router.h"
#include "run_view/hud/parts.h"
#include "run_view/intro/hero_shadow_sprite.h"
#include "run_view/intro/intro_hero.h"
#include "run_view/intro/story_telling_layer.h"
#include "run_view/run_units.h"
#include "ui/sound_play.h"

#include <fmt/core.h>

#include <cmath>

namespace jolvak {
namespace {

constexpr std::string_view kSheets[] = {"Images/Intro.plist", "Images/PimRok.plist", "Images/Background.plist",
                                        "Images/StoryTelling.plist"};

constexpr Vec2 kHeroPlace{345, 126};
constexpr Vec2 kCharmPlace{179, 278};
constexpr Vec2 kFigureStart{367, 115};

struct Sleeper {
    CharacterNumber hero;
    Vec2 offset; ///< from the first hero
};

/// Those who stay behind, in drawing order.
constexpr Sleeper kSleepers[] = {{2, {-90, 0}}, {4, {180, 0}}, {3, {90, 0}}};

// A hop is one metre high.
constexpr float kGravity = 12 * kPixelsPerMetre;
constexpr float kLaunchSpeed = 4.8989797f * kPixelsPerMetre;
constexpr float kHopTime = 2 * kLaunchSpeed / kGravity;
/// The hops, in the air, that take the hero off the right edge. He leaves three quarters into his fourth hop, as the
/// priest, whose run ends the scene, reaches the right edge of the narrowest window: on every width he hops on ahead
/// of the priest and in sight through the chase.
constexpr float kHopsToLeave = 3.75f;
/// The priest shouts where he woke, beside the sleepers, and then runs.
constexpr float kShoutTime = 0.2f;

Action play(const std::string& pattern, int frames, float secondsPerFrame = 0.1f) {
    return act::animate(engine::frameNames(pattern, 1, frames), secondsPerFrame);
}

Sprite* addShadow(Node* batch, Vec2 heroPlace) {
    Sprite* shadow = addPicture(batch, HeroShadowSprite::kFrame, heroPlace + Vec2{9, -29});
    shadow->setScale(HeroShadowSprite::kFullScale);
    shadow->setOpacity(HeroShadowSprite::kFullOpacity);
    return shadow;
}

Sprite* addStanding(Node* batch, CharacterNumber hero, Vec2 place) {
    Sprite* picture = addPicture(batch, fmt::format("intro_hero_{:02}_01.png", hero), place);
    // Puts the anchor 30 above the picture's bottom whatever its height, so heroes of different
    // heights stand on one line: a height of 120 gives 0.25.
    picture->setAnchorPoint({0.5f, 30 / picture->getHeight()});
    return picture;
}

} // namespace

Scene* GameIntroLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(GameIntroLayer::create());
    return scene;
}

bool GameIntroLayer::init() {
    // The sheets must be loaded before the pictures below are made, since these look up their
    // frames by name. onExit removes the same sheets.
    for (const std::string_view sheet : kSheets)
        engine::frameCache().addSpriteFramesWithFile(sheet);

    Node* batch = addChild(SpriteBatchNode::create("Intro.png"));
    addPicture(batch, "intro_bg.png", winCentre());
    addPicture(batch, "intiro_tree.png", {125, 110});
    addHeroes(batch);
    textBox = addHiddenPicture(batch, "intro_textbox.png", {335, 230});
    // He sleeps, with his bell, far enough from the sleepers that he does not stand on them when he wakes.
    constexpr Vec2 kClearOfSleepers{-24, 0};
    pursuer = addPicture(batch, "intro_sleep_01.png", Vec2{184, 142} + kClearOfSleepers);
    bell = addPicture(batch, "intiro_jong.png", Vec2{180, 90} + kClearOfSleepers);
    charmWind = addPicture(batch, "intro_charm_wind_01.png", {481, 383});
    dropCharm = addPicture(batch, "intro_charm2_01.png", kCharmPlace);

    // Added after the batch, so the hopping hero and his shadow are drawn over the whole scenery.
    // Both wait hidden until startHopping.
    Node* figures = addChild(Node::create());
    movingShadow = figures->addChildAt(HeroShadowSprite::create(), kFigureStart);
    heroFigure = figures->addChildAt(IntroHero1::create(), kFigureStart);
    movingShadow->setVisible(false);
    heroFigure->setVisible(false);

    storyLayer = addChild(StoryTellingLayer::create());
    setTouchEnabled(true);
    return true;
}

void GameIntroLayer::addHeroes(Node* batch) {
    standingShadow = addShadow(batch, kHeroPlace);
    // Separate loops keep the layers apart: first the shadows, then the sleepers, then the hero,
    // then the charms. In a single loop one sleeper's shadow would be drawn over another sleeper.
    for (const Sleeper& sleeper : kSleepers)
        addShadow(batch, kHeroPlace + sleeper.offset);
    for (const Sleeper& sleeper : kSleepers)
        addStanding(batch, sleeper.hero, kHeroPlace + sleeper.offset);
    standingHero = addStanding(batch, 1, kHeroPlace);
    for (const Sleeper& sleeper : kSleepers)
        addPicture(batch, "intro_charm2_01.png", kCharmPlace + sleeper.offset);
}

void GameIntroLayer::onEnter() {
    Layer::onEnter();
    storyLayer->pageAnimation01();
}

void GameIntroLayer::onExit() {
    for (const std::string_view sheet : kSheets)
        engine::frameCache().removeSpriteFramesFromFile(sheet);
    SoundPlayClass::getInstance()->SoundStopBGM();
    Layer::onExit();
}

void GameIntroLayer::ccTouchesEnded(const Touch& touch) {
    if (storyLayer->isVisible())
        storyLayer->ccTouchesEnded(touch);
}

void GameIntroLayer::changeScene() {
    router().toLoading(LoadingMode::Run);
}

void GameIntroLayer::showIntro() {
    pursuer->runAction(act::repeatForever(play("intro_sleep_{:02}.png", 10, 0.125f)));
    charmWind->runAction(act::sequence({play("intro_charm_wind_{:02}.png", 18), act::call([this] { wakeHero(); })}));
    // The wait of 0.9 seconds and nine frames of 0.1 end at 1.8 seconds, together with the 18
    // frames of the wind that wake the hero.
    dropCharm->runAction(act::sequence({act::delay(0.9f), play("intro_charm2_{:02}.png", 9), act::hide()}));
    playEffect("sound/intro_wind_sound.mp3");
}

void GameIntroLayer::wakeHero() {
    standingHero->runAction(act::sequence({play("intro_hero_01_{:02}.png", 3), act::call([this] { startHopping(); })}));
    SoundPlayClass::getInstance()->SoundStopEffect();
    playEffect("sound/intro_charm_attach.mp3");
}

void GameIntroLayer::startHopping() {
    // The still pictures give way to the moving figure and its shadow in the same step, so the
    // hero is not seen twice.
    for (Sprite* still : {standingHero, charmWind, standingShadow})
        still->setVisible(false);
    heroFigure->setVisible(true);
    movingShadow->setVisible(true);
    runAfter(0.05f, [this] { hop(); });
}

void GameIntroLayer::hop() {
    ++hopCount;
    // fly has used up the speed of the last hop and left `isFalling` raised, so both are reset
    // before it is scheduled again.
    riseSpeed = kLaunchSpeed;
    isFalling = false;
    heroFigure->jumpUp();
    schedule(&GameIntroLayer::fly);
    playEffect("sound/jump_01.wav");
}

void GameIntroLayer::fly(float dt) {
    riseSpeed -= kGravity * dt;
    heroFigure->moveBy(Vec2{forwardSpeed(), riseSpeed} * dt);
    // Leaving is tested first and stops fly without a landing, so no further hop follows.
    if (heroFigure->getPositionX() >= leavingX()) {
        unschedule(&GameIntroLayer::fly);
    } else if (!isFalling && riseSpeed <= 0) {
        isFalling = true;
        heroFigure->jumpDown();
    } else if (isFalling && heroFigure->getPositionY() <= kFigureStart.y) {
        land();
    }
    // After the branches, so that on a landing the shadow uses the height land has corrected.
    castShadow();
}

float GameIntroLayer::leavingX() const {
    // His place is his anchor: he is out of sight once the left edge of his box has passed the window's right edge.
    return winSize().width + heroFigure->getAnchorPoint().x * heroFigure->getWidth();
}

float GameIntroLayer::forwardSpeed() const {
    // Only time in the air counts, about 3.06 seconds for 3.75 hops; the pauses on the ground add
    // to it. With leavingX at 850 the way is 483, or some 158 a second. A wider window makes him
    // faster, not later.
    return (leavingX() - kFigureStart.x) / kHopsToLeave / kHopTime;
}

void GameIntroLayer::land() {
    unschedule(&GameIntroLayer::fly);
    // The last step usually ends a little below the ground. Without this correction the next hop
    // would start from there.
    heroFigure->setPositionY(kFigureStart.y);
    heroFigure->land();
    if (hopCount == 1)
        wakePursuer();
    runAfter(0.15f, [this] { hop(); });
}

void GameIntroLayer::castShadow() {
    movingShadow->setPositionX(heroFigure->getPositionX());
    // Half a metre up, the shadow has half its scale and half its opacity; at one metre it is
    // gone. Returning there also keeps a negative value out of the cast to an unsigned byte.
    const float nearness = 1 - std::abs(heroFigure->getPositionY() - movingShadow->getPositionY()) / kPixelsPerMetre;
    movingShadow->setVisible(nearness > 0);
    if (nearness <= 0)
        return;
    movingShadow->setScale(nearness * HeroShadowSprite::kFullScale);
    movingShadow->setOpacity(static_cast<std::uint8_t>(nearness * HeroShadowSprite::kFullOpacity));
}

void GameIntroLayer::wakePursuer() {
    bell->setVisible(false);
    // The sleeping animation repeats for ever and would go on changing the picture's frame
    // alongside the waking one.
    pursuer->stopAllActions();
    pursuer->runAction(act::sequence({play("intiro_wake_{:02}.png", 12), act::call([this] { startChase(); })}));
}

void GameIntroLayer::startChase() {
    textBox->setVisible(true);
    textBox->runAction(act::sequence({act::delay(kShoutTime), act::hide()}));
    playEffect("sound/intro_dosa_voice.mp3");
    // The endless run is started through a call, because as a step of the sequence it would never
    // finish. So it plays beside the move, which carries him from 160 to 1010 and changes the
    // scene 1.7 seconds after the shout begins.
    const auto run = [this] { pursuer->runAction(act::repeatForever(play("intro_run_{:02}.png", 5))); };
    pursuer->runAction(act::sequence(
        {act::delay(kShoutTime), act::call(run), act::moveBy(1.5f, {850, 0}), act::call([this] { changeScene(); })}));
}

} // namespace jolvak
