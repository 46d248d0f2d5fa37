// The head and limbs of the intro's jointed hero.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"
#include "ui/jump_check.h"

namespace jolvak {

/// A box with no picture of its own, which turns about a joint.
class JointedPart : public Sprite {
protected:
    /// `joint` is a point of the box.
    void setBox(Size size, Vec2 joint);
    /// A picture that turns about `joint`, a point of the picture.
    static Sprite* addJointed(Node* owner, std::string_view frameName, Vec2 joint, Vec2 place, int z = 0);
};

class HeroSprite_Head1 : public Creatable<HeroSprite_Head1, JointedPart> {
public:
    bool init();

    void stand();
    void ready();
    void jumpUp();
    void jumpDown();
    void land();
    void down();

    /// In horror he notices only the two best judgements.
    void changeFace(JumpCheck judgement);
    void showHorror();
    void stopHorror();

    bool isHorror = false;

private:
    void stopParts();

    Sprite* headPicture = nullptr;
    Sprite* face = nullptr;
    Sprite* stillHair = nullptr;
    Sprite* movingHair = nullptr;
    Sprite* hat = nullptr;
    Sprite* stillCharm = nullptr;
    Sprite* risingCharm = nullptr;
    Sprite* fallingCharm = nullptr;
    Action charmUp;
    Action charmDown;
    Action hairWave;
    Action horror;
};

/// An arm with its hand, or a leg with its foot.
class Limb : public JointedPart {
public:
    void stand() { turnEnd(0); }
    void jumpUp() { turnEnd(risingAngle); }
    void jumpDown() { turnEnd(fallingAngle, fallingTurnTime); }
    void land() { turnEnd(0); }

protected:
    struct Build;
    bool initWithBuild(const Build& build);

private:
    void turnEnd(float angle, float seconds = 0);

    Sprite* end = nullptr;
    float risingAngle = 0;
    float fallingAngle = 0;
    float fallingTurnTime = 0;
};

class HeroSprite_ArmLeft1 : public Creatable<HeroSprite_ArmLeft1, Limb> {
public:
    bool init();
};

class HeroSprite_ArmRight1 : public Creatable<HeroSprite_ArmRight1, Limb> {
public:
    bool init();
};

class HeroSprite_Leg1 : public Creatable<HeroSprite_Leg1, Limb> {
public:
    bool init();
};

} // namespace jolvak
