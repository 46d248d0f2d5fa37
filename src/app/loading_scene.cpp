/*
 * Moves a progress bar while the sheets of the chosen mode load, then asks the router for the
 * scene that follows. `showLoading` requests the sheets after a short delay, and each finished
 * picture calls `loadingCallBack`, which counts it and prepares to leave at the last. In login
 * mode the first picture also starts the login chain, and the scene then stays until the server
 * layer's `doneFlag` is set. Intro mode loads nothing here and moves on at once.
 */
#include "app/loading_scene.h"

#include "app/host_requests.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/nodes/progress_bar.h"
#include "engine/pictures/render_texture.h"
#include "engine/platform/settings.h"
#include "net/screens.h"
#include "net/server_loading_layer.h"
#include "state/items/inventory.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/jolvak_sql.h"
#include "store/pending_purchases.h"
#include "ui/layout.h"

#include <cstdlib>

namespace jolvak {
namespace {

constexpr int kPictureCount = 9;
constexpr int kProgressBarTag = 1;
constexpr float kStartDelay = 1;
constexpr float kLeaveDelay = 0.5f;
/// Long enough for another process to finish a write; the frames go on meanwhile.
constexpr float kLongestStoreWait = 3;
constexpr float kStoreLook = 0.1f;

// clang-format off
constexpr std::string_view kIntroSheets[] = {"Intro", "PimRok", "Background", "StoryTelling"};

constexpr std::string_view kLobbySheets[] = {
    "Intro", "PimRok", "Background", "StoryTelling",
    "FontMainTopCharmCountNumber", "FontFriendCountNumber", "FontGoldNumber", "FontRankingNumber",
    "FontShopBuyNumber", "FontShopGiveNumber", "FontMessageRaceResultRanking",
    "SystemPopUp", "NewMainUi", "MainRankBar", "MessageUi", "Pet",
};

constexpr std::string_view kRunSheets[] = {
    "GamePopup", "GameResult", "GameTutorial", "GameHUD", "GameHeight", "Dosa", "BackCoin",
    "HeroCommon", "Hero01", "Hero02", "Hero03", "Hero04", "Hero05",
    "BackCommon", "Plates", "Background",
    "FX_Common", "FX_Jump", "FX_Fever", "FX_ItemFever", "FX_Red", "FX_RedBatch", "FX_Blue", "FX_Green",
};
// clang-format on

void emptyCaches() {
    engine::frameCache().removeSpriteFrames();
    engine::textureCache().removeAllTextures();
    engine::director().purgeCachedData();
}

} // namespace

Scene* LoadingScene::scene(LoadingMode mode) {
    Scene* scene = Scene::create();
    scene->addChild(LoadingScene::create(mode));
    scene->addChild(ServerLoadingLayer::create(), 2, scene_tag::kServerLayer);
    return scene;
}

bool LoadingScene::init(LoadingMode mode) {
    loadingMode = mode;
    srand48(engine::clock::now());
    // The remainder runs from 0 to 8, so adding 1 gives names from loading_01.png to
    // loading_09.png. Raising the count needs a picture for the new number.
    addChildAt(Sprite::create(fmt::format("loading_{:02}.png", lrand48() % kPictureCount + 1)), winCentre());
    const Vec2 barPlace = winSize().at(0.5f, 0.2f);
    addChildAt(Sprite::create("loading_bar_02.png"), barPlace);
    progressBar = addChildAt(ProgressBar::create(Sprite::create("loading_bar_03.png")), barPlace);
    progressBar->setTag(kProgressBarTag);
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Not sooner: the scene before this one still needs its frames for the rest of its last frame.
    emptyCaches();
    reqData();
}

void LoadingScene::showLoading() {
    engine::log::debug("showLoading");
    switch (loadingMode) {
    case LoadingMode::Login:
    case LoadingMode::Lobby: runAfter(kStartDelay, [this] { preload(kLobbySheets); }); break;
    case LoadingMode::Run: runAfter(kStartDelay, [this] { preload(kRunSheets); }); break;
    case LoadingMode::Intro:
        setVisible(false);
        changeScene();
        break;
    }
}

void LoadingScene::setIntroSprite() {
    // These sheets go through the same callback as the others, so the last of them also leads to
    // the scene that `loadingMode` names.
    preload(kIntroSheets);
}

void LoadingScene::preload(Sheets sheets) {
    // Both counts are set before a picture is asked for, since `loadingCallBack` divides by the
    // total and leaves when the two are equal. An empty list would bring no callback, and so no
    // change of scene.
    loadedCount = 0;
    totalCount = static_cast<int>(sheets.size());
    for (const std::string_view sheet : sheets) {
        engine::textureCache().addImageAsync(fmt::format("Images/{}.png", sheet), this,
                                             [this](engine::Texture*) { loadingCallBack(); });
    }
}

void LoadingScene::loadingCallBack() {
    // A picture that arrives after the scene has left the screen is not counted, so it can neither
    // start a login nor change the scene again.
    if (!isRunning())
        return;
    ++loadedCount;
    // With the 16 lobby sheets a picture is worth 6.25, so the fourth brings the bar to 25.
    progressBar->setPercentage(100.0f * static_cast<float>(loadedCount) / static_cast<float>(totalCount));

    const bool logsIn = loadingMode == LoadingMode::Login;
    // The chain starts at the first picture so that it runs while the rest load; comparing with
    // exactly 1 keeps the later pictures from starting it again.
    if (logsIn && loadedCount == 1)
        startLoginChain();
    if (loadedCount != totalCount)
        return;

    // Pictures and login finish in either order. If the pictures are first, `loadingSchedule`
    // watches the flag; if the login is, the scene leaves from here.
    if (logsIn && !serverLayer().doneFlag) {
        serverLayer().timeCount();
        schedule(&LoadingScene::loadingSchedule);
    } else {
        leaveSoon();
    }
}

// This may run several times before it sends anything: a timer brings it back while the store is
// held, and a callback once the writes are done. Each pass checks the conditions afresh.
void LoadingScene::startLoginChain() {
    // After a log-out the rows are still in memory.
    const bool readsStore = inventory().empty();
    // `storeWait` adds up over the passes: steps of 0.1 up to 3 seconds make about thirty looks,
    // after which the chain goes on even if the store is still held.
    if (readsStore && storeWait < kLongestStoreWait && JolvakSQL::getInstance()->isHeld()) {
        storeWait += kStoreLook;
        runAfter(kStoreLook, [this] { startLoginChain(); });
        return;
    }
    if (readsStore) {
        // The purchases that an earlier launch left, from the table and the journal, before anything reports them;
        // and before the rows, since a damaged file that gave purchases is set aside only once they are kept.
        PendingPurchases::getInstance();
        // The rows are read once this process's own writes to the file are done, which no frame waits for.
        if (JolvakSQL::getInstance()->isWritingBeside()) {
            // The scene may have left the screen by the time the writes are done, so the chain
            // resumes only if it is still running.
            JolvakSQL::getInstance()->afterWritesBeside([scene = Ref(this)] {
                if (scene->isRunning())
                    scene->startLoginChain();
            });
            return;
        }
        JolvakSQL::getInstance()->selectMyInfoArray();
    }
    // The saved name has to be set first, because `authMembers` reads it back from `Brisk` for the
    // request.
    Brisk::_Set_NickName(engine::settings().getString(setting::kUserNickName));
    serverLayer().sendServer(authMembers(), Request::Auth);
}

void LoadingScene::loadingSchedule(float) {
    if (!serverLayer().doneFlag)
        return;
    // The watch ends before the delay begins; otherwise further ticks within that half second
    // would ask for more changes of scene.
    unschedule(&LoadingScene::loadingSchedule);
    leaveSoon();
}

void LoadingScene::leaveSoon() {
    runAfter(kLeaveDelay, [this] { changeScene(); });
}

void LoadingScene::changeScene() {
    switch (loadingMode) {
    case LoadingMode::Login:
    case LoadingMode::Lobby: router().toLobby(); break;
    case LoadingMode::Intro: router().toIntro(); break;
    case LoadingMode::Run: router().toRun(); break;
    }
}

Node* LoadingScene::maskedSpriteWithSprite(Sprite* sprite, Sprite* mask) {
    sprite->setPosition(sprite->getContentSize().centre());
    sprite->setBlend(engine::Blend::Masked);
    mask->setPosition(mask->getContentSize().centre());
    // The mask is painted first because the picture's `Masked` blend works on what is already in
    // the canvas. Each sprite sits at half its own size, so their lower left corners meet even
    // when the sizes differ, and the canvas, being as large as the mask, cuts off what reaches
    // beyond it.
    const auto paint = [picture = Ref(sprite), shape = Ref(mask)](engine::Canvas& canvas) {
        canvas.draw(*shape);
        canvas.draw(*picture);
    };
    return engine::RenderTexture::create(mask->getContentSize(), paint);
}

bool LoadingSprite::init() {
    Sprite::init("Tip_1.png");
    flower = addChildAt(Sprite::create("Images/loading_flower.png"), {getWidth() / 2, 120});
    addChildAt(Sprite::create("Images/loading_text.png"), {getWidth() / 2, 50});
    return true;
}

void LoadingSprite::showLoading() {
    // The rotation takes no time of its own, so the flower jumps 30 degrees every 0.1 seconds:
    // twelve jumps, or 1.2 seconds, make a full turn.
    flower->runAction(act::repeatForever(act::sequence({act::delay(0.1f), act::rotateBy(0, 30)})));
}

} // namespace jolvak
