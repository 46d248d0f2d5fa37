#include "run/climb/jump/tap_judge.h"

#include "run/rules/landing_rules.h"
#include "run/stage/hero_body.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/plates/magic_zone_sprite.h"

namespace jolvak {
namespace {

float zoneScaleWith(const HUD_ItemBoxSprite& items) {
    if (items.isInItemBox(InGameItemType::TimingShoes))
        return 1.1f;
    return items.isInItemBox(InGameItemType::StrongTimingShoes) ? 1.15f : 1;
}

} // namespace

TapJudge::TapJudge(const RunLayers& runLayers, const HeroBody& heroBody)
    : layers(runLayers), body(heroBody), checkZoneScale(zoneScaleWith(*layers.hud.itemBoxSprite)) {
    changeCharacter();
}

float TapJudge::zoneScale() const {
    return isWideCheckJump ? kWideZoneScale : checkZoneScale;
}

JumpCheck TapJudge::prospect() const {
    return judge(body.gap(), zoneScale());
}

void TapJudge::heroJumpCheck() {
    MagicZoneSprite& zone = *layers.back.checkZone;
    if (!zone.isVisible())
        return;
    lastJumpCheck = prospect();
    changeCheckZoneScale();
    zone.setVisible(false);

    MagicZoneSprite& judged = *layers.back.judgedCheckZone;
    judged.setMark(zoneScale(), body.gap(), lastJumpCheck);
    judged.setPosition(zone.getPosition());
    judged.setVisible(true);
}

void TapJudge::missIfTooLate() {
    if (judge(body.gap(), checkZoneScale) == JumpCheck::Miss)
        lastJumpCheck = JumpCheck::Miss;
}

void TapJudge::changeCheckZoneScale() {
    layers.back.checkZone->setMark(zoneScale(), body.gap(), prospect());
}

void TapJudge::showZone(Vec2 point) {
    layers.back.checkZone->setPosition(point);
    layers.back.checkZone->setVisible(true);
}

void TapJudge::hideZone() {
    layers.back.checkZone->setVisible(false);
}

void TapJudge::hideBothZones() {
    hideZone();
    layers.back.judgedCheckZone->setVisible(false);
}

void TapJudge::changeCharacter() {
    for (MagicZoneSprite* zone : {layers.back.checkZone, layers.back.judgedCheckZone})
        zone->changeCharacter(layers.figure().characterNumber);
    hideBothZones();
}

} // namespace jolvak
