/*
 * Runs a shooting round in which meteors cross the window from the right while the hero backs to
 * its left edge. Each frame spawns, moves the missiles, moves the meteors and only then answers a
 * tap. A meteor's state carries it through the round: flying, then either missed or targeted, and
 * the targeted state also fixes its reward. Missiles know their meteor by its index in the list,
 * so the list may only grow while the step Run lasts. When the time is up all of this stands still
 * until the hero is home.
 */
#include "run/modes/red_mode.h"

#include "engine/base/director.h"
#include "run/flow/run_flow.h"
#include "run/rules/chance.h"
#include "run/stage/jump_coins.h"
#include "run/stage/music.h"
#include "run/stage/run_stage.h"
#include "run_view/effects/game_effect_layer.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/world/meteors/meteo_sprite.h"
#include "run_view/world/meteors/missile_sprite.h"

namespace jolvak {
namespace {

// In window widths. A meteor is in range from the first to the last, and worth more past the second.
constexpr float kFarEdge = 1.3f;
// At exactly 0.9 a meteor already counts as near, and at exactly 0.4 it is already lost, both here
// and in fire.
constexpr float kNearEdge = 0.9f;
constexpr float kLastEdge = 0.4f;

constexpr float kRunSpeed = 20;
constexpr float kMeteorAcceleration = 2;
constexpr int kFarPoints = 100;
constexpr int kNearPoints = 200;

// The hero backs away to the window's edge to fire, and hurries home when the time is up.
constexpr float kFiringX = 20;
constexpr float kBackingSpeed = 320;
constexpr float kHomingSpeed = 640;

constexpr float kMissileSpeed = 3200;
constexpr float kMissileClimb = 4;
constexpr Vec2 kTrailOffset{-100, 0};

float windowWidthsOf(const MeteoSprite& meteor) {
    return meteor.getPositionX() / engine::winSize().width;
}

// Called for every meteor in each frame, and the place where a meteor that nobody shot at becomes
// missed. One that fire has marked as missed beyond the far edge shows it only after it has come
// within 1.3 widths.
void showMarks(MeteoSprite& meteor) {
    const float x = windowWidthsOf(meteor);
    if (meteor.state == MeteoState::Flying && x <= kLastEdge)
        meteor.state = MeteoState::Missed;
    if (x > kFarEdge)
        return;
    if (meteor.state == MeteoState::Missed)
        meteor.showMiss();
    if (meteor.state != MeteoState::Flying)
        return;

    const bool isFar = x > kNearEdge;
    // The marks are still hidden only on the meteor's first frame in the far zone, so each meteor
    // gives one warning.
    if (isFar && !meteor.warningMarks.front()->isVisible())
        playEffect("sound/fever_missile_warning.wav");
    // The marks shrink onto the meteor: size 3 at 1.3 widths, 2 at 1.1 and 1 at 0.9. Their opacity
    // falls with the square, to a ninth, a quarter and full. Nearer than 0.9 the size goes on
    // through zero, at 0.7, and the floor of 1 below keeps the division from running out of range.
    const float size = (x - kNearEdge) / 0.2f + 1;
    for (Sprite* mark : meteor.warningMarks) {
        mark->setVisible(isFar);
        mark->setScale(size);
        // Faint while large, or those of the meteors that follow would bury the nearest one.
        mark->setOpacity(static_cast<std::uint8_t>(engine::kOpaque / std::max(size * size, 1.0f)));
    }
    for (Sprite* mark : meteor.targetMarks)
        mark->setVisible(!isFar);
}

/// A missile first finds its meteor's height, and then goes straight for it.
void steer(MissileSprite& missile, const MeteoSprite& meteor, float dt) {
    // The direction serves as a sign, so one test does for climbing and diving: the product drops
    // to zero or less once the missile has reached or passed the meteor's height. For a climbing
    // missile at 310 and a meteor at 300 it is -10, and the missile turns level. It moves again on
    // the next frame.
    const auto sign = static_cast<float>(missile.direction);
    if (missile.direction == MissileDirection::Level) {
        missile.moveBy({kMissileSpeed * dt, 0});
    } else if ((meteor.getPositionY() - missile.getPositionY()) * sign <= 0) {
        missile.direction = MissileDirection::Level;
    } else {
        // The climb or dive gets faster with time, while the missile drifts back by one metre a
        // second.
        missile.verticalSpeed += sign * kMissileClimb * dt;
        missile.moveBy(Vec2{-1, missile.verticalSpeed} * (kPixelsPerMetre * dt));
    }
    missile.trail->setPosition(missile.getPosition() + kTrailOffset);
}

void removeMissile(MissileSprite& missile) {
    // The trail hangs in the effects layer and not under the missile, so it has to be taken away
    // separately.
    missile.trail->removeFromParent();
    missile.removeFromParent();
}

} // namespace

RedMode::RedMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow)
    : SuperMode(runStage, runFlow, tutorialFlow,
                {&HeroSprite::redOut, &HeroSprite::redOutReverse, TutorialPage::RedMode},
                *runStage.layers.hud.feverIronSprite, kRedMusic) {}

// Defined here, where the missile's type is complete. The header only declares it.
RedMode::~RedMode() = default;

void RedMode::accompany(float dt) {
    stage.world.zoomTo(kWidestZoom, dt);
}

void RedMode::beginStep(ModeStep begun) {
    SuperMode::beginStep(begun);
    if (begun != ModeStep::Run)
        return;
    stage.figure().redRun();
    stage.figure().heroRed->redFlame->show();
    runSpeed = kRunSpeed;
    // From here on this counts the time since the last meteor, and spawn takes the used part off
    // again.
    flow.moveStateTime = 0;
    // A tap left over from the end of an earlier run must not fire in this one.
    isMissileFire = false;
}

void RedMode::endStep(ModeStep ended) {
    // The base class drops the meteors here. The missiles hold indices into that list, so they
    // have to go in the same call, before moveMissiles could look one up again.
    SuperMode::endStep(ended);
    if (ended != ModeStep::Run)
        return;
    stage.figure().heroRed->redFlame->hide();
    for (const Ref<MissileSprite>& missile : std::exchange(missiles, {}))
        removeMissile(*missile);
}

bool RedMode::run(float dt) {
    // The glide gives the way it went, so the step lasts until a frame in which the figure no
    // longer moves. The world does not advance meanwhile.
    if (modeTimeLeft <= 0)
        return glideTo(homeX(), kHomingSpeed * dt) != 0;

    spawn();
    moveMissiles(dt);
    for (const Ref<MeteoSprite>& meteor : meteors) {
        showMarks(*meteor);
        meteor->speed += kMeteorAcceleration * dt;
        meteor->moveBy({-meteor->speed * kPixelsPerMetre * dt, 0});
    }
    // The order of the two tests matters: with no meteor about, the tap is not consumed and waits
    // for the first one.
    if (!meteors.empty() && std::exchange(isMissileFire, false))
        fire();

    flow.moveStateTime += dt;
    fly(dt);
    showTimeLeft();
    glideTo(kFiringX, kBackingSpeed * dt);
    return true;
}

void RedMode::spawn() {
    // Nothing new appears in the last two seconds, which leaves time to deal with the meteors
    // already on their way.
    constexpr float kQuietEnd = 2;
    if (modeTimeLeft < kQuietEnd)
        return;
    // The sooner a meteor follows the last, the closer it keeps to its lane.
    const auto haste = static_cast<float>(randomBelow(4) + 1);
    // The haste is drawn again in every frame, not once per meteor. The intervals are 0.7, 0.35,
    // about 0.23 and 0.175 seconds, so from 0.175 on a meteor may come at any frame, and at 0.7
    // one comes whatever is drawn.
    const float interval = 0.7f / haste;
    if (flow.moveStateTime < interval)
        return;
    // Taking off the interval instead of clearing the clock keeps the surplus for the next meteor.
    flow.moveStateTime -= interval;
    addMeteor(engine::winSize().width * kFarEdge, kPixelsPerMetre / haste);
}

void RedMode::moveMissiles(float dt) {
    for (const Ref<MissileSprite>& missile : missiles) {
        // The index stays good because meteors are only appended during the run. Those struck or
        // missed keep their place in the list until the step ends.
        MeteoSprite& meteor = *meteors.at(missile->targetIndex);
        // Only a level missile can hit, as it has found the height by then, so comparing x is
        // enough. At 3200 pixels a second it covers over 50 in a frame of a sixtieth, hence the
        // test for having passed and not for meeting exactly.
        if (missile->direction == MissileDirection::Level && meteor.getPositionX() <= missile->getPositionX()) {
            removeMissile(*missile);
            strike(meteor);
        } else {
            steer(*missile, meteor, dt);
        }
    }
    // Erasing waits until the loop is over, so that its iterators stay valid. A removed missile is
    // known by having no parent.
    std::erase_if(missiles, [](const Ref<MissileSprite>& missile) { return !missile->getParent(); });
}

void RedMode::strike(MeteoSprite& meteor) {
    // The reward was settled when the missile was launched, and the place where it hits does not
    // count.
    const bool isNear = meteor.state == MeteoState::TargetedNear;
    meteor.showCheck();
    playEffect("sound/fever_missile_bomb.wav");
    stage.score.addPoints(isNear ? kNearPoints : kFarPoints);
    // There may be no coin to take, and then the points are all that the strike gives.
    if (CoinSprite* coin = takeJumpCoin(stage.layers, isNear ? CoinType::Coin3 : CoinType::Coin1, meteor))
        coin->showChangeCoin(onScreen(stage.figure()), modeTimeLeft);
}

// Goes through the meteors from the oldest to the newest and launches at the first that is flying
// and in range, so one tap gives at most one missile.
void RedMode::fire() {
    playEffect("sound/fever_missile_fire.wav");
    for (int index = 0; index < std::ssize(meteors); ++index) {
        MeteoSprite& meteor = *meteors[index];
        const float x = windowWidthsOf(meteor);
        if (meteor.state != MeteoState::Flying || x <= kLastEdge)
            continue;
        // A tap that comes too early costs the meteor. With x at 1.35 it is marked as missed and
        // the search goes on, at 1.0 it is a far target, and at 0.7 a near one. Meteors after the
        // chosen one are left as they are.
        if (x > kFarEdge) {
            meteor.state = MeteoState::Missed;
            continue;
        }
        meteor.state = x > kNearEdge ? MeteoState::TargetedFar : MeteoState::TargetedNear;
        launchAt(index);
        return;
    }
}

void RedMode::launchAt(int meteorIndex) {
    const Vec2 muzzle = stage.figure().getPosition();
    MissileSprite* missile = stage.layers.hero.addChildAt(MissileSprite::create(), muzzle);
    missile->targetIndex = meteorIndex;
    // A meteor at the very height of the muzzle counts as diving, and steer turns that missile
    // level on its next move.
    missile->direction =
        meteors[meteorIndex]->getPositionY() > muzzle.y ? MissileDirection::Climbing : MissileDirection::Diving;
    missile->verticalSpeed = kMissileClimb * static_cast<float>(missile->direction);
    stage.layers.effects.addChildAt(missile->trail.get(), muzzle + kTrailOffset);
    missiles.emplace_back(missile);
}

} // namespace jolvak
