/*
 * Plays the pursuer as a chain of steps, with a distant figure that follows and a near one that
 * lunges. An attack starts with Withdraw and goes on to FlyIn, FlyMiss and Fall if the hero is in
 * the air, or, outside a chase, to RunIn, Stumble, Slide, GetUp and Hold if he is on the ground.
 * closeIn leads to the leap, then Charm, then bindHero, which reports the catch to the flow. The
 * step last shown is kept in layers.back, and comparing it with pursuerStep tells when an
 * animation is due.
 */
#include "run/climb/chase/pursuer_chase.h"

#include "run/flow/run_flow.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/hud/parts.h"
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/game_back_layer.h"

namespace jolvak {
namespace {

using enum PursuerStep;

constexpr float kSpeed = 800;
constexpr float kLeapSpeed = 460;
constexpr float kParkX = GameBackLayer::kPursuerPark.x;
constexpr float kFollowX = -100;
constexpr float kAttackX = 70;
// From the hero: where the leap over him starts and ends, and where he lies once he is bound.
constexpr float kLeapFromX = -250;
constexpr float kLeapToX = 230;
constexpr Vec2 kBoundOffset{32, -50};

/// How far the leap's top must come down to pass under the heads-up display, at most as far as it rises.
float leapLowering(const DosaSprite& pursuer, const GameHUDLayer& hud, float heroX) {
    constexpr float kMargin = 10;
    constexpr float kHalfWidth = 150;
    // The span takes in the whole leap with 150 to spare at either end: for a hero at x 300 it
    // runs from -100 to 680.
    const float left = heroX + kLeapFromX - kHalfWidth;
    const float right = heroX + kLeapToX + kHalfWidth;
    std::vector<Rect> boxes;
    for (const Node* part : hud.topParts())
        addInkedBoxes(*part, boxes);
    float ceiling = engine::winSize().height;
    for (const Rect& box : boxes)
        if (box.maxX() > left && box.minX() < right)
            ceiling = std::min(ceiling, box.minY());
    const float top = pursuer.convertToWorldSpace({0, pursuer.leapTop()}).y;
    const float rise = pursuer.leapTop() - pursuer.standingTop();
    // With the leap's top at 700 and the lowest box in the span starting at 680, he must come down
    // by 30. If the leap rises only 25, it is lowered by 25. A top that is already clear gives 0.
    return std::clamp(top + kMargin - ceiling, 0.f, rise);
}

void park(Node& figure, Vec2 place) {
    figure.setPosition(place);
    figure.setVisible(false);
}

} // namespace

PursuerChase::PursuerChase(const RunStage& stage, RunFlow& runFlow)
    : layers(stage.layers), flow(runFlow), world(stage.world), body(stage.body), track(stage.track) {}

void PursuerChase::update(float dt, MoveState heroMove, bool isLifeOut) {
    // closeIn can start a catch while he is at rest. The phase is set before the test below, so
    // that keepOut is skipped during the leap.
    if (pursuerStep == CatchOnGround || pursuerStep == CatchOnPlate)
        pursuerPhase = PursuerPhase::Chasing;
    if (!isChasing())
        keepOut(dt);

    switch (pursuerStep) {
    case Follow: follow(dt); break;
    case Withdraw: withdraw(dt); break;
    case FlyIn: moveIn(&DosaSprite::showFly, FlyMiss, dt); break;
    case FlyMiss:
        if (play(&DosaSprite::showFlyMiss))
            pursuerStep = Fall;
        break;
    case Fall: fall(dt, isLifeOut); break;
    case RunIn: moveIn(&DosaSprite::showRun, Stumble, dt); break;
    case Stumble:
        if (play(&DosaSprite::showMiss))
            pursuerStep = Slide;
        break;
    // Slide does not wait for its animation: he lies there until the hero gets up or, in a chase,
    // stands.
    case Slide:
        if (beginsStep())
            layers.back.pursuer->showSliding();
        else if (heroMove == MoveState::StandUp || (isChasing() && heroMove == MoveState::Stand))
            pursuerStep = GetUp;
        break;
    case GetUp:
        if (play(&DosaSprite::showStand))
            pursuerStep = Hold;
        break;
    case Hold: hold(isLifeOut); break;
    case CatchOnGround:
    case CatchOnPlate: leap(dt); break;
    case Charm:
        if (play(&DosaSprite::showCharm))
            bindHero();
        break;
    }
}

void PursuerChase::closeIn() {
    // Relies on the order of PursuerStep: from CatchOnGround on the catch is under way, and a
    // repeated call must not start it over.
    if (pursuerStep >= CatchOnGround)
        return;
    if (pursuerStep == FlyMiss || pursuerStep == Hold) {
        pursuerStep = body.isOnGround() ? CatchOnGround : CatchOnPlate;
    } else {
        // On the ground he passes through Hold, and the next call turns that into CatchOnGround.
        // In the air the catch starts at once.
        pursuerStep = body.isOnGround() ? Hold : CatchOnPlate;
        layers.back.pursuer->setPosition(0, layers.figure().getPositionY());
    }
}

void PursuerChase::startChase() {
    pursuerPhase = PursuerPhase::Chasing;
    pursuerStep = Follow;
}

// In a chase, any step but Follow counts as an attack under way. At rest the attack starts anew
// from whatever step he is in.
void PursuerChase::attackFallenHero() {
    if (!isChasing() || pursuerStep == Follow)
        attack();
}

/// True once for each step, which is when its animation is due.
bool PursuerChase::beginsStep() {
    // The call itself marks the step as shown, so a second call in the same step gives false.
    // withdraw and moveIn therefore ask only once the figures are in place.
    return std::exchange(layers.back.pursuerShownStep, pursuerStep) != pursuerStep;
}

/// Starts the step's animation, and is true when it has ended.
bool PursuerChase::play(Animation animation) {
    DosaSprite& pursuer = *layers.back.pursuer;
    const bool isStarting = beginsStep();
    if (isStarting)
        (pursuer.*animation)();
    // The exchange has to come first: it clears a flag left by an earlier animation even in the
    // starting frame. With the operands swapped, that flag would survive and end the new step one
    // frame later.
    return std::exchange(pursuer.isActionComplete, false) && !isStarting;
}

void PursuerChase::keepOut(float dt) {
    GameBackLayer& back = layers.back;
    if (!back.pursuer->isVisible())
        back.pursuer->setPosition(GameBackLayer::kPursuerPark);
    if (!back.farPursuer->isVisible())
        return;
    back.farPursuer->moveBy({-kSpeed * dt, 0});
    if (back.farPursuer->getPositionX() <= kParkX)
        park(*back.farPursuer, GameBackLayer::kFarPursuerPark);
}

void PursuerChase::follow(float dt) {
    const Patterns& plate = track.current();
    if (!isChasing() || plate.plateType == PlateType::Hidden || layers.back.pursuer->isVisible())
        return;
    Node& distant = *layers.back.farPursuer;
    distant.setVisible(true);
    // Comes after setVisible(true), so that he stays hidden on a floor spring.
    if (plate.plateOption == PlateOption::FloorSpring)
        park(distant, GameBackLayer::kFarPursuerPark);
    if (!beginsStep())
        distant.setPositionX(approach(distant.getPositionX(), kFollowX, kSpeed * dt));
}

void PursuerChase::withdraw(float dt) {
    GameBackLayer& back = layers.back;
    if (back.pursuer->isVisible()) {
        if (isChasing())
            back.pursuer->setVisible(false);
    } else if (back.farPursuer->getPositionX() > kParkX) {
        back.farPursuer->moveBy({-kSpeed * dt, 0});
    } else if (beginsStep()) {
        park(*back.farPursuer, GameBackLayer::kFarPursuerPark);
        // A hero on the ground is run at only outside a chase. In a chase the attack ends here and
        // he follows again.
        if (!body.isOnGround())
            pursuerStep = FlyIn;
        else
            pursuerStep = isChasing() ? Follow : RunIn;
    }
}

void PursuerChase::moveIn(Animation animation, PursuerStep next, float dt) {
    DosaSprite& pursuer = *layers.back.pursuer;
    // The distant figure is sent off first, so that the two are not seen together. withdraw then
    // chooses the way in afresh.
    if (layers.back.farPursuer->isVisible()) {
        pursuerStep = Withdraw;
    } else if (!pursuer.isVisible()) {
        pursuer.setVisible(true);
        (pursuer.*animation)();
        pursuer.setPosition(kParkX, layers.figure().getPositionY());
    } else if (pursuer.getPositionX() < kAttackX) {
        pursuer.setPositionX(approach(pursuer.getPositionX(), kAttackX, kSpeed * dt));
    } else if (beginsStep()) {
        if (pursuerStep == RunIn)
            pursuer.showRun();
        pursuerStep = next;
        // The fall is reckoned from the hero's height at this moment, and starts without speed.
        pursuerY = body.height();
        pursuerVelocityY = 0;
    }
}

void PursuerChase::fall(float dt, bool isLifeOut) {
    if (parkIfLeftBehind()) {
        if (isChasing() && !isLifeOut)
            pursuerStep = Follow;
        return;
    }
    beginsStep();
    // In a chase he stops falling only when the life is out; at rest he stops at the floor.
    if (isChasing() ? isLifeOut : pursuerY <= world.floorBaseY())
        return;
    pursuerVelocityY -= track.gravity() * kPixelsPerMetre * dt;
    const float dy = pursuerVelocityY * dt;
    pursuerY += dy;
    // dy is negative, so in a chase he goes left as far as he drops, 12 across for 12 down, until
    // parkIfLeftBehind removes him. At rest he drops straight down.
    layers.back.pursuer->moveBy({isChasing() ? dy : 0, dy});
}

void PursuerChase::hold(bool isLifeOut) {
    if (parkIfLeftBehind()) {
        if (!isLifeOut)
            pursuerStep = Follow;
    } else if (beginsStep()) {
        layers.back.pursuer->showHold();
    }
}

bool PursuerChase::parkIfLeftBehind() {
    // At exactly kParkX, where moveIn places him, he is not yet left behind.
    if (layers.back.pursuer->getPositionX() >= kParkX)
        return false;
    park(*layers.back.pursuer, GameBackLayer::kPursuerPark);
    return true;
}

void PursuerChase::leap(float dt) {
    DosaSprite& pursuer = *layers.back.pursuer;
    const Vec2 hero = layers.figure().getPosition();
    pursuer.setVisible(true);
    layers.back.farPursuer->setVisible(false);
    if (beginsStep()) {
        // The leap does not use play, so it drops a leftover flag itself; otherwise the next frame
        // would take the leap for finished.
        pursuer.isActionComplete = false;
        pursuer.setPosition(hero.x + kLeapFromX, hero.y);
        // Needs the position set just above, since leapLowering measures the top in world
        // coordinates.
        pursuer.showJump(leapLowering(pursuer, layers.hud, hero.x));
        if (pursuerStep == CatchOnPlate)
            pursuer.showCoffin();
    } else if (std::exchange(pursuer.isActionComplete, false)) {
        // The way from -250 to 230 is 480, about 1.04 s at 460 a second. The animation's end
        // decides, though, and this line makes up any difference, so that Charm starts at the same
        // distance from the hero.
        pursuer.setPositionX(hero.x + kLeapToX);
        pursuerStep = Charm;
    } else {
        pursuer.moveBy({kLeapSpeed * dt, 0});
    }
}

void PursuerChase::bindHero() {
    HeroSprite& figure = layers.figure();
    Sprite& bound = *layers.back.endingHeroFigure;
    figure.setVisible(false);
    bound.setDisplayFrame(heroFrame(figure.characterNumber, "intro_01"));
    bound.setPosition(figure.getPosition() + kBoundOffset);
    bound.setVisible(true);

    flow.finishCatch();
    // Read after finishCatch, so that a state set by it counts. For a relay the phase goes back to
    // rest.
    if (flow.state() == GameState::Relay)
        rest();
    pursuerStep = Follow;
}

} // namespace jolvak
