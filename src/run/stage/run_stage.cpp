/*
 * Builds the objects of a run in dependency order, then readies the HUD and lays the first plates.
 * The party and the start values come first, the score and the world next, and the body and the
 * track, which refer to them, last. It also tells the HUD's labels which parts of the picture they
 * must not cover.
 */
#include "run/stage/run_stage.h"

#include "engine/base/log.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/hud/parts.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "run_view/world/plates/plate_sprite.h"
#include "state/dao.h"

namespace jolvak {
namespace {

/// The next plate with what stands on it, and the check zone with its timing ring.
TagObstacles aimedAt(const GameBackLayer& back) {
    TagObstacles aimed;
    // With no next plate the list simply lacks its boxes; the zone is still looked at.
    if (const PlateSprite* plate = back.nextPlate())
        addInkedBoxes(*plate, aimed.boxes);
    const MagicZoneSprite& zone = *back.checkZone;
    // The zone's flag does not tell whether its layer is hidden, so both are asked.
    if (zone.isVisible() && back.isVisible()) {
        addInkedBoxes(*zone.zoneImage, aimed.boxes);
        const Rect ring = inkedBox(*zone.markImage);
        // The ring's radius is half the shorter side of its inked box: a box of 80 by 60 gives 30.
        aimed.rings.push_back({ring.centre(), std::min(ring.size.width, ring.size.height) / 2});
    }
    return aimed;
}

/// The hero with all he carries, the plate he jumps to, and the heads-up display's top row.
std::vector<Rect> aroundTheJump(const RunLayers& layers) {
    std::vector<Rect> boxes;
    if (const PlateSprite* plate = layers.back.nextPlate())
        addInkedBoxes(*plate, boxes);
    addInkedBoxes(layers.figure(), boxes);
    for (const Node* part : layers.hud.topParts())
        addInkedBoxes(*part, boxes);
    return boxes;
}

} // namespace

// Members are built in the order of their declaration in the class, whatever the order here, so
// moving one there can hand an unbuilt object to another. The parts are given the member `layers`,
// not the parameter, and keep references to it and to each other; that is why a stage cannot be
// copied.
RunStage::RunStage(const RunLayers& runLayers, const Lineup& lineup)
    : layers(runLayers), party(lineup, DAO::getInstance()->getGameData()), start(RunStart::of(party.setUp())),
      score(layers.hud), friends(layers.heights, party.setUp()), world(layers, score, start.floor),
      body(layers, world, score), track(layers, world, body, score, party.gravityBonus()) {
    initHUD();
    score.addDistance(start.distancePx);
    track.layFirstPlates(start.isCoupleFever);
    loadPet(lineup.petNumber);
}

void RunStage::initHUD() const {
    showHeroOnHud();
    // Both labels are given functions rather than boxes, so that the boxes can be worked out from
    // where things stand when they are asked for.
    layers.heights.keepTagsClearOf([&back = layers.back] { return aimedAt(back); });
    layers.hud.jumpStateSprite->keepClearOf([layers = layers] { return aroundTheJump(layers); });
    layers.hud.feverNomalSprite->setTime(party.modeTime(GameMode::CoinFever));
    layers.hud.itemBoxSprite->setItemBox(DAO::getInstance()->getGameItem());
}

void RunStage::loadPet(int petNumber) const {
    engine::log::debug("123111 : {:f}", party.setUp().petAbility1);
    engine::log::debug("petnumber = {}", petNumber);
    figure().addPet(petNumber);
}

void RunStage::showHeroOnHud() const {
    // Reads the party's present hero, so it has to be called again after a change of hero.
    layers.hud.enemySprite->resetLife(party.heroNumber(), party.hero().startLife);
    for (ModeTimer* timer : layers.hud.modeTimers())
        timer->setCharImage(party.heroNumber());
}

} // namespace jolvak
