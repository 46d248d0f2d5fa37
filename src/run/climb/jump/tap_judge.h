// Judges the one tap of each fall, and keeps the check zone that shows the player what a tap would get.
#pragma once

#include "run/run_layers.h"
#include "run_view/run_types.h"
#include "state/engine_names.h"

namespace jolvak {

class HeroBody;

class TapJudge {
public:
    /// Takes the zone's size from the items in the item box.
    TapJudge(const RunLayers& runLayers, const HeroBody& heroBody);

    /// Of the landing under way, or from the take-off on, of the last one.
    JumpCheck judgement() const { return lastJumpCheck; }
    void setJudgement(JumpCheck check) { lastJumpCheck = check; }

    /// A tap counts only while the zone is shown, and hides it.
    void heroJumpCheck();
    /// Makes it a Miss once the judged height has left the windows.
    void missIfTooLate();
    /// What a tap would get now.
    JumpCheck prospect() const;
    void changeCheckZoneScale();

    void showZone(Vec2 point);
    void setWide(bool isWide) { isWideCheckJump = isWide; }
    void hideZone();
    void hideBothZones();
    /// Hides the zones and gives them the look of the figure's hero.
    void changeCharacter();

private:
    float zoneScale() const;

    const RunLayers& layers;
    const HeroBody& body;
    float checkZoneScale = 1;
    bool isWideCheckJump = false;
    JumpCheck lastJumpCheck = JumpCheck::None;
};

} // namespace jolvak
