// What the climb, the modes and the continues all act on. It only holds them together; each keeps its own state.
#pragma once

#include "run/run_party.h"
#include "run/stage/friend_race.h"
#include "run/stage/hero_body.h"
#include "run/stage/plate_track.h"
#include "run/stage/run_score.h"
#include "run/stage/world_scroller.h"

namespace jolvak {

class RunStage {
public:
    /// Readies the HUD and lays the first plates for the run that the global state has prepared.
    RunStage(const RunLayers& runLayers, const Lineup& lineup);
    RunStage(const RunStage&) = delete;
    RunStage& operator=(const RunStage&) = delete;

    HeroSprite& figure() const { return layers.figure(); }
    /// Gives the HUD the playing hero's life and face.
    void showHeroOnHud() const;

    const RunLayers layers;
    RunParty party;
    const RunStart start;
    RunScore score;
    FriendRace friends;
    WorldScroller world;
    HeroBody body;
    PlateTrack track;

private:
    void initHUD() const;
    void loadPet(int petNumber) const;
};

} // namespace jolvak
