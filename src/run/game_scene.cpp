/*
 * Checks the lineup, then creates the layers of a run and stacks them by depth. layers() hands
 * them on as one bundle, from which the command layer builds the run's parts when it enters.
 */
#include "run/game_scene.h"

#include "net/server_loading_layer.h"
#include "run/game_command_layer.h"
#include "run_view/effects/game_effect_layer.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/popups/game_popup_layer.h"
#include "run_view/tutorial/game_tuto_layer.h"
#include "run_view/world/game_back_layer.h"
#include "state/items/item_codes.h"

namespace jolvak {
namespace {

constexpr int kStageSet = 1;

bool isHero(CharacterNumber number) {
    return item::Heroes.contains(item::heroCode(number));
}

} // namespace

// The type of the third argument tells the two overloads apart: with a bool the second number is
// the pet, with an int it is the relay hero. Passing the wrong type silently changes the lineup.
bool GameScene::init(CharacterNumber hero, int pet, bool isTrial) {
    return addLayers({.heroNumber = hero, .petNumber = pet, .isTrialRun = isTrial});
}

bool GameScene::init(CharacterNumber hero, CharacterNumber relayHero, int pet) {
    return addLayers({.heroNumber = hero, .relayHeroNumber = relayHero, .petNumber = pet});
}

bool GameScene::addLayers(Lineup lineup) {
    // Tested before a child is added, so a refused hero leaves the scene without layers.
    if (!isHero(lineup.heroNumber))
        return false;
    if (!isHero(lineup.relayHeroNumber))
        lineup.relayHeroNumber = 0;
    if (!item::Pets.contains(item::petCode(lineup.petNumber)))
        lineup.petNumber = 0;

    // Must be created first, since its init loads the sheets that the later layers use. The second
    // argument sets the depth, whatever the order of creation.
    gameCommandLayer = addChild(GameCommandLayer::create(lineup), 7);
    gamePopupLayer = addChild(GamePopupLayer::create(), 6);
    gameTutoLayer = addChild(GameTutoLayer::create(), 5);
    gameHUDLayer = addChild(GameHUDLayer::create(lineup.heroNumber), 4);
    gameHeroHeightLayer = addChild(GameHeroHeightLayer::create(), 3);
    gameEffectLayer = addChild(GameEffectLayer::create(), 2);
    gameHeroLayer = addChild(GameHeroLayer::create(lineup.heroNumber), 1);
    gameBackLayer = addChild(GameBackLayer::create(kStageSet), 0);
    serverLoadingLayer = addChild(ServerLoadingLayer::create(), 9);

    gamePopupLayer->setVisible(false);
    gameTutoLayer->setVisible(false);
    serverLoadingLayer->setVisible(false);
    return true;
}

RunLayers GameScene::layers() const {
    // Dereferences each pointer, so it may be called only after init has succeeded.
    return {*gameBackLayer, *gameHeroLayer, *gameEffectLayer, *gameHeroHeightLayer,
            *gameHUDLayer,  *gameTutoLayer, *gamePopupLayer,  *serverLoadingLayer};
}

void GameScene::addtotalCoinAndScore(float coin, float score) {
    gameCommandLayer->addtotalCoinAndScore(coin, score);
}

} // namespace jolvak
