// The first scene: the splash, then the title, while the server is asked whether it knows this device.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"

namespace jolvak {

class Login;

class TitleLayer : public Creatable<TitleLayer, Layer> {
public:
    /// With the login layer and a server layer on top.
    static Scene* scene();

    bool init();
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    void ShowKakao() { showTitleComplete(); }

private:
    void addSplash();
    void uidCheckSchedule(float);
    void startTitle();
    void showTitle();
    void playTitleSound();
    void showTitleComplete();

    Sprite* backSprite = nullptr;
    Sprite* logoSprite = nullptr;
    LayerColor* splashLayer = nullptr;
    Login* loginLayer = nullptr;
};

} // namespace jolvak
