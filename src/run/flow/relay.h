// The hand-over from the caught hero to the relay hero, high above where the catch took place.
#pragma once

namespace jolvak {

class HeroMotion;
class RunFlow;
class RunStage;

class Relay {
public:
    Relay(RunStage& runStage, RunFlow& runFlow, HeroMotion& heroMotion)
        : stage(runStage), flow(runFlow), motion(heroMotion) {}

    /// The first call starts it. It leaves the state by itself, ready for another time.
    void update(float dt);

private:
    enum class Step { Rise = 0, Swap = 1, DropIn = 2, Idle };

    void start();
    void rise(float dt);
    void swapHeroes();
    void dropIn();

    RunStage& stage;
    RunFlow& flow;
    HeroMotion& motion;
    Step relayStep = Step::Idle;
    float riseLeft = 0;
    /// Where the hero would be on the screen, were he shown.
    float screenY = 0;
};

} // namespace jolvak
