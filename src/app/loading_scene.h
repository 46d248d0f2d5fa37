// Stands between the big parts of the game: empties the caches and loads the next scene's pictures.
#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "net/scene_router.h"
#include "soap/loading_chain.h"
#include "state/engine_names.h"

#include <span>

namespace jolvak {

class LoadingScene : public Creatable<LoadingScene, Layer> {
public:
    /// With a server layer on top.
    static Scene* scene(LoadingMode mode);

    /// `sprite`, showing only where `mask` does.
    static Node* maskedSpriteWithSprite(Sprite* sprite, Sprite* mask);

    bool init(LoadingMode mode);
    void onEnterTransitionDidFinish() override;

    void showLoading();
    void changeScene();
    void setIntroSprite();

    /// Dormant: the scene never starts it.
    LoadingChain soapChain{[this] { showLoading(); }};

private:
    using Sheets = std::span<const std::string_view>;

    void reqData() { showLoading(); }
    void preload(Sheets sheets);
    void loadingCallBack();
    /// Once the local store's file is free, or has been held for a few seconds.
    void startLoginChain();
    void loadingSchedule(float);
    void leaveSoon();

    LoadingMode loadingMode{};
    int totalCount = 0;
    int loadedCount = 0;
    float storeWait = 0; ///< seconds waited so far for a held store
    ProgressBar* progressBar = nullptr;
};

/// A tip with a turning flower.
class LoadingSprite : public Creatable<LoadingSprite, Sprite> {
public:
    bool init();
    void showLoading();

private:
    Sprite* flower = nullptr;
};

} // namespace jolvak
