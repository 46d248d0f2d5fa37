#include "app/scenes.h"

#include "app/loading_scene.h"
#include "app/title/title_layer.h"
#include "engine/director.h"
#include "net/screens.h"
#include "net/server_loading_layer.h"
#include "state/dao.h"

namespace jolvak {
namespace {

Scene* runScene() {
    // TODO(run): choose the GameScene::create overload
    return Scene::create();
}

} // namespace

Scene* MainUiScene::scene() {
    Scene* scene = Scene::create();
    // TODO(lobby): scene->addChild(MainUiLayer::create(), 0, scene_tag::kLobby);
    scene->addChild(ServerLoadingLayer::create(), 0, scene_tag::kServerLayer);
    return scene;
}

void Scenes::toTitle() {
    engine::director().replaceScene(TitleLayer::scene());
}

void Scenes::toLoading(LoadingMode mode) {
    engine::director().replaceScene(LoadingScene::scene(mode));
}

void Scenes::toLobby() {
    engine::director().replaceScene(MainUiScene::scene());
}

void Scenes::toIntro() {
    // TODO(story): engine::director().replaceScene(GameIntroLayer::scene());
    toLoading(LoadingMode::Run);
}

void Scenes::toRun() {
    engine::director().replaceScene(runScene());
}

} // namespace jolvak
