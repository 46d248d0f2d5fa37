/*
 * Plays the hero's ordinary moves and his tumbles on the shared body. Both forms start with
 * initTumbling, which checks the hero number and builds the fall, slide and stand-up animations.
 * Each step of a tumble goes through the virtual beginTumble, which lets Hero_Down put its
 * parachute away first. Falls, stand-ups and changes of form end in a callback that raises a flag,
 * while jumps and slides raise none.
 */
#include "run_view/hero/hero_main.h"

#include "engine/base/log.h"

namespace jolvak {
namespace {

// The seconds are for the whole fall, not for a frame: the last hero spreads 0.6 s over 10 frames,
// 0.06 s each.
struct Tumble {
    int fallFrames;
    float fallSeconds;
    int slideFrames;
    int standUpFrames;
};

// By hero.
constexpr Tumble kTumbles[] = {
    {2, 0.3f, 4, 5}, {2, 0.3f, 4, 5}, {2, 0.3f, 4, 3}, {4, 0.3f, 4, 7}, {10, 0.6f, 2, 4},
};
constexpr float kSlideSeconds = 0.3f;
constexpr float kStandUpSeconds = 0.5f;

constexpr std::pair<JumpCheck, std::string_view> kJumpKinds[] = {
    {JumpCheck::Bad, "bad"},
    {JumpCheck::Good, "good"},
    {JumpCheck::Excellent, "excell"},
    {JumpCheck::Perfect, "perfect"},
};
constexpr int kJumpFrames = 8;

Action heroAnimation(CharacterNumber hero, std::string_view kind, int frames, float seconds) {
    return act::animate(heroFrames(hero, kind, frames), seconds / static_cast<float>(frames));
}

} // namespace

bool TumblingForm::initTumbling(CharacterNumber hero, std::string_view firstFrame) {
    const int index = hero - 1;
    // Index 4 is the last row, so hero 5 passes and hero 6 fails here, before initForm has made a
    // body.
    if (index < 0 || index >= std::ssize(kTumbles))
        return false;

    characterNumber = hero;
    initForm(heroFrame(hero, firstFrame), {120, 91});

    const Tumble& tumble = kTumbles[index];
    animMiss = heroAnimation(hero, "miss", tumble.fallFrames, tumble.fallSeconds);
    animMissR = heroAnimation(hero, "missR", tumble.slideFrames, kSlideSeconds);
    animStandUp = heroAnimation(hero, "standup", tumble.standUpFrames, kStandUpSeconds);
    return true;
}

void TumblingForm::beginTumble(std::string_view frame) {
    showStill(heroFrame(characterNumber, frame));
}

void TumblingForm::miss() {
    beginTumble("miss_01");
}

void TumblingForm::down() {
    beginTumble("miss_01");
    playThen(animMiss, &TumblingForm::downComplete);
}

void TumblingForm::sliding() {
    beginTumble("missR_01");
    playLoop(animMissR);
}

void TumblingForm::standUp() {
    beginTumble("standup_01");
    playThen(animStandUp, &TumblingForm::standUpComplete);
}

bool Hero_Main::init(CharacterNumber hero) {
    engine::log::debug("캐릭 네임(릴레이) : {}", heroFrame(hero, "default"));
    if (!initTumbling(hero, "default"))
        return false;
    initAnimate();
    return true;
}

void Hero_Main::initAnimate() {
    const CharacterNumber hero = characterNumber;
    for (const auto& [check, kind] : kJumpKinds)
        animJump[check] = act::animate(heroFrames(hero, kind, kJumpFrames), 0.1f, act::AtEnd::RestoreFrame);
    animDown = act::animate(heroFrames(hero, "down", kJumpFrames), 0.1f);
    animFeverIn = act::animate(heroFrames(hero, "feverIn", 3), kFrameSeconds);
    animIntro = act::animate(heroFrames(hero, "intro", 3), 0.1f);
}

void Hero_Main::stand() {
    showStill(heroFrame(characterNumber, "default"));
}

void Hero_Main::jumpUp(JumpCheck check, float riseTime) {
    // The eight frames are built for 0.8 s and refitted to the rise: 0.4 s leaves 0.05 s for each.
    // A check without an entry leaves the body as it is.
    if (const auto jump = animJump.find(check); jump != animJump.end())
        body->runAction(jump->second.withDuration(riseTime));
}

void Hero_Main::jumpDown(float fallTime) {
    body->runAction(animDown.withDuration(fallTime));
}

void Hero_Main::feverIn() {
    playThen(animFeverIn, &Hero_Main::feverInComplete);
}

void Hero_Main::feverInReverse() {
    // This is the frame on which feverIn ends, so the reversed animation carries on from it.
    showStill(heroFrame(characterNumber, "feverIn_03"));
    playThen(animFeverIn.reverse(), &Hero_Main::feverInReverseComplete);
}

void Hero_Main::feverInReverseComplete() {
    // The default frame is back before the flag goes up, so whoever waits for the flag finds the
    // hero standing.
    stand();
    feverActionComplete();
}

void Hero_Main::deactive() {
    stand();
    body->runAction(animIntro);
}

bool Hero_Down::init(CharacterNumber hero) {
    if (!initTumbling(hero, "miss_01"))
        return false;

    const auto frames = engine::frameNames("item_parachute_{:02}.png", 1, 3);
    animParachute = act::animate(frames, 0.1f);
    parachute = Sprite::createWithSpriteFrameName(frames.front());
    parachute->setAnchorPoint({0.5f, 0});
    parachute->setRotation(-30);
    // As a child of the body the parachute turns with it when the body swings, and z -1 puts it
    // behind.
    body->addChildAt(parachute, body->getContentSize().at(0.38f, 0.28f), -1);
    return true;
}

void Hero_Down::parachuteUp(float riseTime) {
    // This has to come first, because miss goes through beginTumble, which hides the parachute
    // again.
    miss();
    parachute->setVisible(true);
    body->runAction(act::rotateTo(riseTime, 30));
    parachute->runAction(animParachute);
}

void Hero_Down::parachuteDown() {
    parachute->setVisible(true);
    const auto swingTo = [](float degrees) { return act::rotateTo(0.3f, degrees); };
    // Four steps of 0.3 s make a swing of 1.2 s, 10 degrees to either side. It goes on until the
    // body's actions are stopped, as the next beginTumble does through showStill.
    body->runAction(act::repeatForever(act::sequence({swingTo(10), swingTo(0), swingTo(-10), swingTo(0)})));
}

void Hero_Down::beginTumble(std::string_view frame) {
    parachute->setVisible(false);
    TumblingForm::beginTumble(frame);
}

} // namespace jolvak
