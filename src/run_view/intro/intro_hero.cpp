/*
 * Poses a jointed figure: a body with a head, two arms and two legs hung on it, which turn about
 * their own joints. A motion first calls begin(), which records the state and halts earlier turns,
 * then turns the parts and leaves details such as face, hair, hands and feet to the parts' own
 * methods. A hop runs jumpUp(), jumpDown(), land() in that order, because the later steps end what
 * the earlier ones started.
 */
#include "run_view/intro/intro_hero.h"

#include "ui/layout.h"

namespace jolvak {
namespace {

constexpr Vec2 kRightShoulder{10, 38};
constexpr float kTurnTime = 0.2f;

Action wobble() {
    return act::sequence({act::rotateTo(0.05f, 5), act::rotateTo(0.1f, -5), act::rotateTo(0.05f, 0)});
}

} // namespace

bool HeroSprite_Body1::init() {
    // The joint may lie outside the box: 76 / 38 gives an anchor of 2, so the body turns about a
    // point a whole box height beyond its edge.
    setBox({46, 38}, {16, 76});
    addPicture(this, "pimrok_dress.png", {24, 26}, 3);
    underwear = addJointed(this, "pimrok_underwear.png", {16, 16}, {20, 22}, 2);
    head = addChildAt(HeroSprite_Head1::create(), {30, 42}, 1);
    arms = {addChildAt(HeroSprite_ArmLeft1::create(), {40, 40}, 0),
            addChildAt(HeroSprite_ArmRight1::create(), kRightShoulder, 10)};
    legs = {addChildAt(HeroSprite_Leg1::create(), {32, 14}, 0), addChildAt(HeroSprite_Leg1::create(), {20, 12}, 1)};
    return true;
}

// Has to run before a motion starts its own actions, or it would stop those too. The underwear is
// not in the list, so its wobble outlives this call.
void HeroSprite_Body1::begin(Motion motion) {
    state = motion;
    for (Node* part : std::initializer_list<Node*>{this, head, arms[0], arms[1], legs[0], legs[1]})
        part->stopAllActions();
}

void HeroSprite_Body1::stand() {
    begin(Motion::Stand);
    setRotation(0);
    head->setRotation(0);
    head->stand();
    arms[0]->setVisible(true);
    arms[1]->setPosition(kRightShoulder);
    for (Limb* arm : arms) {
        arm->setRotation(10);
        arm->stand();
    }
    for (Limb* leg : legs) {
        leg->setRotation(0);
        leg->stand();
    }
}

void HeroSprite_Body1::ready() {
    begin(Motion::Ready);
    head->runAction(act::rotateTo(0.1f, 10));
    head->ready();
    for (Limb* arm : arms)
        arm->runAction(act::rotateTo(0.1f, 20));
}

void HeroSprite_Body1::jumpUp(JumpCheck judgement) {
    begin(Motion::JumpUp);
    runAction(act::rotateTo(kTurnTime, 5));
    head->runAction(act::rotateTo(kTurnTime, -5));
    head->jumpUp();
    head->changeFace(judgement);
    // Has no end of its own; jumpDown() stops it, so a hop must pass through there before the next
    // jumpUp().
    underwear->runAction(act::repeatForever(wobble()));
    for (Limb* arm : arms) {
        arm->runAction(act::rotateTo(kTurnTime, 0));
        arm->jumpUp();
    }
    for (Limb* leg : legs) {
        leg->setRotation(5);
        leg->jumpUp();
    }
}

void HeroSprite_Body1::jumpDown() {
    begin(Motion::JumpDown);
    runAction(act::rotateTo(kTurnTime, -10));
    head->runAction(act::rotateTo(kTurnTime, 10));
    head->jumpDown();
    underwear->stopAllActions();
    for (Limb* arm : arms) {
        arm->runAction(act::rotateTo(kTurnTime, 10));
        arm->jumpDown();
    }
    for (Limb* leg : legs) {
        leg->runAction(act::rotateTo(kTurnTime, -10));
        leg->jumpDown();
    }
}

void HeroSprite_Body1::land() {
    begin(Motion::Land);
    setRotation(0);
    head->setRotation(0);
    head->land();
    for (Limb* arm : arms) {
        // Takes 0.05 + 0.1 + 0.05 = 0.2 seconds and ends at 0, so the arms need no reset of their
        // own.
        arm->runAction(wobble());
        arm->land();
    }
    for (Limb* leg : legs) {
        leg->setRotation(0);
        leg->land();
    }
}

void HeroSprite_Body1::down() {
    begin(Motion::Down);
    head->setRotation(-20);
    head->down();
    for (Limb* arm : arms)
        arm->setRotation(-45);
}

void HeroSprite_Body1::setHorror(bool horror) {
    // Stores the new value and compares the old one, so repeating a value neither restarts nor
    // stops the face's loop.
    if (std::exchange(head->isHorror, horror) == horror)
        return;
    if (horror)
        head->showHorror();
    else
        head->stopHorror();
}

bool IntroHero1::init() {
    setBox({116, 148}, {86, 30});
    body = addChildAt(HeroSprite_Body1::create(), {72, 92});
    return true;
}

} // namespace jolvak
