// The items that act as the hero stands at the start: more life, the big jump and the start fever.
#pragma once

namespace jolvak {

class GameHUDLayer;
class HeroMotion;
class RunFlow;

class StartItemFlow {
public:
    StartItemFlow(GameHUDLayer& display, RunFlow& runFlow, HeroMotion& heroMotion)
        : hud(display), flow(runFlow), motion(heroMotion) {}

    /// Begins with the first of them that is in the item box, if any is.
    void look();
    void update();

    /// From the start of an item to the landing after it. The life does not drain meanwhile.
    bool isUnderWay() const { return startFeverKind != Kind::None; }
    void finish() { startFeverKind = Kind::None; }

private:
    enum class Kind { None = 0, LifeFill = 1, BigJump = 2, StartFever = 3 };

    bool raiseLifeCapacity();
    void fillLife();

    GameHUDLayer& hud;
    RunFlow& flow;
    HeroMotion& motion;
    Kind startFeverKind = Kind::None;
};

} // namespace jolvak
