// The mode in which the hero jumps from plate to plate while his life drains, and what he falls back on when it is out.
#pragma once

namespace jolvak {

class HeroMotion;
class LifeDrain;
class OfferShop;
class RunFlow;
class RunStage;
class StartItemFlow;

class Climb {
public:
    Climb(RunStage& runStage, RunFlow& runFlow, LifeDrain& lifeDrain, HeroMotion& heroMotion,
          StartItemFlow& startItemFlow, const OfferShop& offerShop)
        : stage(runStage), flow(runFlow), life(lifeDrain), motion(heroMotion), startItems(startItemFlow),
          offers(offerShop) {}

    void update(float dt);

private:
    void sch_stand();

    RunStage& stage;
    RunFlow& flow;
    LifeDrain& life;
    HeroMotion& motion;
    StartItemFlow& startItems;
    const OfferShop& offers;
};

} // namespace jolvak
