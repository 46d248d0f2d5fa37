/*
 * Builds the scene that the router is asked for and puts it in place of the current one through
 * `show`. The lobby is put together here, with its server layer, while a run is chosen from the
 * player's data: a trial, a relay of two heroes or a single hero.
 */
#include "app/scenes.h"

#include "app/loading_scene.h"
#include "app/title/title_layer.h"
#include "engine/base/director.h"
#include "engine/base/log.h"
#include "lobby/main_ui_layer.h"
#include "net/screens.h"
#include "net/server_loading_layer.h"
#include "run/game_scene.h"
#include "run_view/intro/game_intro_layer.h"
#include "state/dao.h"

namespace jolvak {
namespace {

void show(std::string_view name, Scene* scene) {
    // The bench follows the memory from one scene to the next by this line.
    engine::log::debug("Scene: {}; {}", name, engine::Director::describeMemory());
    // The new scene is already built when the memory is logged and the old one is not yet
    // replaced, so the figure covers both.
    engine::director().replaceScene(scene);
}

Scene* runScene() {
    const DAO& dao = *DAO::getInstance();
    const GameData& setUp = *dao.getGameData();
    // A trial is settled first: it runs with the hero of the set-up, whatever heroes the player
    // owns.
    if (setUp.StartType == StartType::Trial)
        return GameScene::create(item::heroNumber(setUp.heroID), setUp.petNumber(), true);

    const int hero = item::heroNumber(dao.getPlayHeroID());
    if (dao.inventory.heroesOwned() > 1)
        return GameScene::create(hero, item::heroNumber(dao.getRelayHeroID()), setUp.petNumber());
    return GameScene::create(hero, setUp.petNumber(), false);
}

} // namespace

Scene* MainUiScene::scene() {
    Scene* scene = Scene::create();
    scene->addChild(MainUiLayer::create(), 0, scene_tag::kLobby);
    scene->addChild(ServerLoadingLayer::create(), 0, scene_tag::kServerLayer);
    return scene;
}

void Scenes::toTitle() {
    show("title", TitleLayer::scene());
}

void Scenes::toLoading(LoadingMode mode) {
    show("loading", LoadingScene::scene(mode));
}

void Scenes::toLobby() {
    show("lobby", MainUiScene::scene());
}

void Scenes::toIntro() {
    show("intro", GameIntroLayer::scene());
}

void Scenes::toRun() {
    show("run", runScene());
}

} // namespace jolvak
