#include "run/stage/run_stage.h"

#include "engine/log.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "state/dao.h"

namespace jolvak {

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
    layers.hud.feverNomalSprite->setTime(party.modeTime(GameMode::CoinFever));
    layers.hud.itemBoxSprite->setItemBox(DAO::getInstance()->getGameItem());
}

void RunStage::loadPet(int petNumber) const {
    engine::log::debug("123111 : {:f}", party.setUp().petAbility1);
    engine::log::debug("petnumber = {}", petNumber);
    figure().addPet(petNumber);
}

void RunStage::showHeroOnHud() const {
    layers.hud.enemySprite->resetLife(party.heroNumber(), party.hero().startLife);
    for (ModeTimer* timer : layers.hud.modeTimers())
        timer->setCharImage(party.heroNumber());
}

} // namespace jolvak
