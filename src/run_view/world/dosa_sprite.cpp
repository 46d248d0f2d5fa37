/*
 * Plays the chaser's animations on five child figures laid over one another, of which the show
 * methods reveal those a pose needs. Lasting poses go through `loop`; the others go through
 * `playOnce`, which raises `isActionComplete` at the end for a caller that waits. Both stop the
 * figure's earlier actions first, so the latest call wins. The leap can also be flattened, for
 * which the tops of its frames are measured.
 */
#include "run_view/world/dosa_sprite.h"

#include <algorithm>

namespace jolvak {
namespace {

// A run of numbered frames, both ends included: `kRun` shows 5 frames of 0.1 seconds, half a
// second a round.
struct Clip {
    const char* pattern = "";
    int first = 1;
    int last = 1;
    float secondsPerFrame = 0;

    Action animation() const { return act::animate(engine::frameNames(pattern, first, last), secondsPerFrame); }
};

constexpr Clip kRun{"dosa_run_{:02}.png", 1, 5, 0.1f};
constexpr Clip kFly{"dosa_fly_{:02}.png", 1, 4, 0.1f};
constexpr Clip kMiss{"dosa_run_miss_{:02}.png", 1, 3, 0.1f};
// Borrows the last two frames of the stumble and plays them at twice its pace.
constexpr Clip kSliding{"dosa_run_miss_{:02}.png", 2, 3, 0.05f};
constexpr Clip kFlyMiss{"dosa_fly_miss_{:02}.png", 1, 4, 0.1f};
constexpr Clip kHold{"dosa_hold_{:02}.png", 1, 2, 0.2f};
constexpr Clip kJump{"dosa_ending_{:02}.png", 1, 10, 0.1f};
constexpr Clip kCharm{"dosa_ending_charm_{:02}.png", 1, 5, 0.2f};
constexpr Clip kCoffin{"dosa_coffin_{:02}.png", 1, 3, 0.08f};
constexpr Clip kSmall{"dosa_small_{:02}.png", 1, 4, 0.08f};
constexpr Vec2 kEndingPlace{45, 166};

/// The top of a leap's frame in the figure's points.
float topOf(std::string_view frameName) {
    // The untrimmed frame is centred on `kEndingPlace`, and the trimmed part is measured from its
    // lower edge. With a height of 200 and a part that ends at 150, the top is 166 - 100 + 150 =
    // 216.
    const engine::SpriteFrame* frame = engine::frameCache().spriteFrameByName(frameName);
    return kEndingPlace.y - frame->getOriginalSize().height / 2 + frame->getTrimmedPart().maxY();
}

void loop(Sprite* figure, const Clip& clip) {
    figure->stopAllActions();
    figure->runAction(act::repeatForever(clip.animation()));
}

} // namespace

bool DosaSprite::init() {
    flyFigure = addFigure("dosa_fly_01.png", {0, 44});
    coffinFigure = addFigure("dosa_coffin_01.png", {-10, -19});
    runFigure = addFigure("dosa_run_01.png", {0, 16});
    endingFigure = addFigure("dosa_ending_01.png", kEndingPlace);
    charmFigure = addFigure("dosa_ending_charm_01.png", {-110, 81});
    // Comes last, as it works on figures that must exist by now.
    resetCatch();
    return true;
}

void DosaSprite::showRun() {
    chooseFigure(false);
    loop(runFigure, kRun);
}

void DosaSprite::showFly() {
    chooseFigure(true);
    loop(flyFigure, kFly);
}

void DosaSprite::showHold() {
    chooseFigure(false);
    loop(runFigure, kHold);
}

void DosaSprite::showSliding() {
    // Does not choose a figure: the running one must be showing already. The same holds for the
    // stumbles and for standing up.
    loop(runFigure, kSliding);
}

void DosaSprite::showCoffin() {
    // Shown along with the running or flying figure, not in place of it.
    coffinFigure->setVisible(true);
    loop(coffinFigure, kCoffin);
}

void DosaSprite::showMiss() {
    playOnce(runFigure, kMiss.animation());
}

void DosaSprite::showStand() {
    // Standing up is the stumble played backwards, from frame 3 to frame 1.
    playOnce(runFigure, kMiss.animation().reverse());
}

void DosaSprite::showFlyMiss() {
    playOnce(flyFigure, kFlyMiss.animation());
}

void DosaSprite::showJump(float lowering) {
    for (Sprite* figure : {runFigure, flyFigure}) {
        figure->setVisible(false);
        // A stumble that ended now would cut the leap short.
        figure->stopAllActions();
    }
    endingFigure->setVisible(true);
    endingFigure->setPosition(kEndingPlace);
    playOnce(endingFigure, kJump.animation());
    if (lowering <= 0)
        return;
    // Each frame comes down by its share of the rise, so that the arc keeps its shape, only flatter.
    const float rise = leapTop() - standingTop();
    std::vector<Action> steps;
    for (const std::string& name : engine::frameNames(kJump.pattern, kJump.first, kJump.last)) {
        // With a standing top of 200, a leap top of 300 and a lowering of 40, a frame that reaches
        // 250 has a share of 0.5 and comes down by 20, the highest by 40 and the first not at all.
        // Without any rise the share is 0, which avoids dividing by it.
        const float share = rise > 0 ? (topOf(name) - standingTop()) / rise : 0;
        steps.push_back(act::place(kEndingPlace - Vec2{0, lowering * share}));
        steps.push_back(act::delay(kJump.secondsPerFrame));
    }
    // Runs beside the animation with the same time per frame, so each place meets its picture. It
    // must start after `playOnce`, which stops whatever the figure is doing.
    endingFigure->runAction(act::sequence(std::move(steps)));
}

float DosaSprite::leapTop() const {
    // Starting from 0 means that the result does not fall below the figure's origin.
    float top = 0;
    for (const std::string& name : engine::frameNames(kJump.pattern, kJump.first, kJump.last))
        top = std::max(top, topOf(name));
    return top;
}

float DosaSprite::standingTop() const {
    return topOf(engine::frameNames(kJump.pattern, kJump.first, kJump.first).front());
}

void DosaSprite::showCharm() {
    // A leap still running would go on changing the frame and the place. The place is set again
    // because a flattened leap moves the figure.
    endingFigure->stopAllActions();
    endingFigure->setPosition(kEndingPlace);
    endingFigure->setDisplayFrame("dosa_ending_13.png");
    endingFigure->setVisible(true);
    charmFigure->setVisible(true);
    playOnce(charmFigure, kCharm.animation());
}

void DosaSprite::resetCatch() {
    for (Sprite* figure : {coffinFigure, endingFigure, charmFigure}) {
        figure->setVisible(false);
        figure->stopAllActions();
    }
    // Stopping leaves the frame that was reached, so the first ones are put back for the next
    // catch.
    endingFigure->setDisplayFrame("dosa_ending_01.png");
    charmFigure->setDisplayFrame("dosa_ending_charm_01.png");
}

Sprite* DosaSprite::addFigure(std::string_view frameName, Vec2 point) {
    return addChildAt(Sprite::createWithSpriteFrameName(frameName), point);
}

void DosaSprite::chooseFigure(bool flies) {
    flyFigure->setVisible(flies);
    runFigure->setVisible(!flies);
}

void DosaSprite::playOnce(Sprite* figure, const Action& animation) {
    // An animation cut off here does not get to its callback, so only the one that replaces it
    // reports completion.
    figure->stopAllActions();
    figure->runAction(act::sequence({animation, act::call([this] { showActionComplete(); })}));
}

void DosaSprite::showActionComplete() {
    // The coffin and the charm are not in this list: a coffin that is looping flies on when
    // another figure's animation ends.
    for (Sprite* figure : {runFigure, flyFigure, endingFigure})
        figure->stopAllActions();
    isActionComplete = true;
}

bool DosaSmallSprite::init() {
    if (!initWithSpriteFrameName("dosa_small_01.png"))
        return false;
    setScale(1.7f);
    loop(this, kSmall);
    return true;
}

} // namespace jolvak
