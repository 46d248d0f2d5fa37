/*
 * Builds the head and limbs from small pictures and moves their details. The head keeps separate
 * sprites for still and moving hair and for the charm at rest, rising and falling; a hop swaps
 * them by visibility, so jumpUp(), jumpDown() and land() must follow in that order. A limb is one
 * fixed piece and one that turns at its end, and the arm and leg types differ only in the numbers
 * they pass to initWithBuild().
 */
#include "run_view/intro/intro_hero_parts.h"

#include "ui/layout.h"

namespace jolvak {
namespace {

Action loop(const std::string& pattern, int first, int last) {
    return act::repeatForever(act::animate(engine::frameNames(pattern, first, last), 0.1f, act::AtEnd::RestoreFrame));
}

void showPlaying(Sprite* part, const Action& animation) {
    part->setVisible(true);
    part->runAction(animation);
}

void stopAndHide(Sprite* part) {
    part->stopAllActions();
    part->setVisible(false);
}

} // namespace

// An anchor is a fraction of the size, so the joint is divided by it: {88, 12} in a box of 114 x
// 114 becomes about {0.77, 0.11}. Neither side of the size may be 0.
void JointedPart::setBox(Size size, Vec2 joint) {
    setContentSize(size);
    setAnchorPoint({joint.x / size.width, joint.y / size.height});
}

Sprite* JointedPart::addJointed(Node* owner, std::string_view frameName, Vec2 joint, Vec2 place, int z) {
    // The picture has to exist first, because its own width and height turn the joint into an
    // anchor.
    Sprite* picture = addPicture(owner, frameName, place, z);
    picture->setAnchorPoint({joint.x / picture->getWidth(), joint.y / picture->getHeight()});
    return picture;
}

bool HeroSprite_Head1::init() {
    setBox({114, 114}, {88, 12});
    headPicture = addPicture(this, "pimrok_head.png", {78, 46}, 1);
    face = addPicture(headPicture, "pimrok_face_stand.png", {54, 40});
    stillHair = addJointed(this, "pimrok_hair_01.png", {36, 22}, {38, 0});
    // Same frame, joint and place as the still hair, so the hair does not shift when one takes
    // over from the other.
    movingHair = addJointed(this, "pimrok_hair_01.png", {36, 22}, {38, 0});
    hat = addJointed(this, "pimrok_hat.png", {30, 14}, {42, 50}, 2);
    // The three charms are children of the hat, so they tilt with it.
    stillCharm = addJointed(hat, "pimrok_charm_01.png", {10, 28}, {84, 46});
    risingCharm = addJointed(hat, "pimrok_charm_01.png", {10, 28}, {84, 46});
    fallingCharm = addJointed(hat, "pimrok_charm_02.png", {10, 28}, {84, 46});
    for (Sprite* moving : {movingHair, risingCharm, fallingCharm})
        moving->setVisible(false);

    // The loops are built once here and started again on each hop.
    charmUp = loop("pimrok_charm_{:02}.png", 1, 2);
    charmDown = loop("pimrok_charm_{:02}.png", 2, 3);
    hairWave = loop("pimrok_hair_{:02}.png", 1, 5);
    horror = loop("pimrok_face_Horror_{:02}.png", 1, 2);
    return true;
}

// Leaves out the face, the moving hair and the two moving charms, whose loops must play on until
// something stops them by name. The hair set waving by jumpUp() thus keeps waving through
// jumpDown() until land().
void HeroSprite_Head1::stopParts() {
    for (Sprite* part : {headPicture, stillHair, hat, stillCharm})
        part->stopAllActions();
}

void HeroSprite_Head1::stand() {
    face->setDisplayFrame("pimrok_face_stand.png");
    ready();
}

void HeroSprite_Head1::ready() {
    stopParts();
    stillHair->setRotation(0);
    hat->setRotation(0);
}

void HeroSprite_Head1::jumpUp() {
    stopParts();
    stillHair->setVisible(false);
    stillCharm->setVisible(false);
    showPlaying(movingHair, hairWave);
    showPlaying(risingCharm, charmUp);
}

void HeroSprite_Head1::jumpDown() {
    stopParts();
    // In horror the fall shows a frame of its own for 0.2 seconds, then the loop resumes. The loop
    // is stopped first, or it would replace that frame at once.
    if (isHorror) {
        face->stopAllActions();
        face->setDisplayFrame("pimrok_face_Horror_03.png");
        face->runAfter(0.2f, [this] { showHorror(); });
    }
    hat->runAction(act::rotateTo(0.1f, -3));
    // Only this step hides the rising charm. Going from jumpUp() straight to land() would leave it
    // showing beside the still one.
    stopAndHide(risingCharm);
    showPlaying(fallingCharm, charmDown);
}

void HeroSprite_Head1::land() {
    stopParts();
    stopAndHide(movingHair);
    movingHair->setRotation(0);
    stopAndHide(fallingCharm);
    stillHair->setVisible(true);
    stillCharm->setVisible(true);
    hat->runAction(act::rotateTo(0.1f, 0));
}

void HeroSprite_Head1::down() {
    face->setDisplayFrame("pimrok_face_down.png");
    stopParts();
    hat->runAction(act::sequence({act::rotateTo(0.1f, -10), act::delay(0.5f), act::rotateTo(0.1f, 0)}));
}

// The face's loop stops whatever the judgement. In horror, Good and Bad then choose no picture,
// and the loop comes back with the next jumpDown().
void HeroSprite_Head1::changeFace(JumpCheck judgement) {
    face->stopAllActions();
    if (judgement == JumpCheck::Perfect)
        face->setDisplayFrame("pimrok_face_perfect.png");
    else if (judgement == JumpCheck::Excellent)
        face->setDisplayFrame("pimrok_face_excellent.png");
    else if (judgement == JumpCheck::Good && !isHorror)
        face->setDisplayFrame("pimrok_face_good.png");
    else if (judgement == JumpCheck::Bad && !isHorror)
        face->setDisplayFrame("pimrok_face_bad.png");
}

void HeroSprite_Head1::showHorror() {
    // Keeps a second call from running two loops on the same face.
    face->stopAllActions();
    face->runAction(horror);
}

// Picks no new face; the next changeFace() or stand() does that.
void HeroSprite_Head1::stopHorror() {
    face->stopAllActions();
}

// What sets one kind of limb apart. The defaults suit the arms, which name only size, joint and
// pieces; the leg overrides the rest.
struct Limb::Build {
    struct Piece {
        std::string_view frame;
        Vec2 place;
        int z;
    };

    Size size;
    Vec2 joint;
    Piece upper;
    Piece end;
    Vec2 endJoint = {4, 4};
    // Of the end piece.
    float risingAngle = 20;
    float fallingAngle = -15;
    // 0 makes the end piece jump to its falling angle at once.
    float fallingTurnTime = 0;
};

bool Limb::initWithBuild(const Build& build) {
    setBox(build.size, build.joint);
    addPicture(this, build.upper.frame, build.upper.place, build.upper.z);
    end = addJointed(this, build.end.frame, build.endJoint, build.end.place, build.end.z);
    // The build is a temporary of the caller, so what later motions need is copied out of it.
    risingAngle = build.risingAngle;
    fallingAngle = build.fallingAngle;
    fallingTurnTime = build.fallingTurnTime;
    return true;
}

void Limb::turnEnd(float angle, float seconds) {
    // A turn still under way would go on to overwrite the new angle. When a leg lands within 0.2
    // seconds of starting its fall, the foot is still turning from 50 to 20 and must snap to 0.
    end->stopAllActions();
    if (seconds > 0)
        end->runAction(act::rotateTo(seconds, angle));
    else
        end->setRotation(angle);
}

bool HeroSprite_ArmLeft1::init() {
    return initWithBuild({.size = {30, 24},
                          .joint = {8, 14},
                          .upper = {"pimrok_arm_left.png", {14, 12}, 1},
                          .end = {"pimrok_hand_left.png", {22, 18}, 0}});
}

bool HeroSprite_ArmRight1::init() {
    return initWithBuild({.size = {30, 24},
                          .joint = {4, 16},
                          .upper = {"pimrok_arm_right.png", {18, 12}, 0},
                          .end = {"pimrok_hand_right.png", {24, 18}, 0}});
}

bool HeroSprite_Leg1::init() {
    return initWithBuild({.size = {20, 28},
                          .joint = {10, 24},
                          .upper = {"pimrok_leg.png", {8, 22}, 1},
                          .end = {"pimrok_foot.png", {6, 18}, 0},
                          .endJoint = {4, 12},
                          .risingAngle = 50,
                          .fallingAngle = 20,
                          .fallingTurnTime = 0.2f});
}

} // namespace jolvak
