/*
 * Builds the first scene and plays its opening: a white splash fades out, then the title appears
 * and the login layer is told to take input. Beside that timed chain runs a poll that waits for
 * the device's id and then asks the server about it, so the two may finish in either order. init
 * makes the sprites, while onEnter starts both chains, since only there is the login layer, a
 * sibling, within reach.
 */
#include "app/title/title_layer.h"

#include "app/title/login.h"
#include "net/server_loading_layer.h"
#include "soap/login_data_load_layer.h"
#include "state/network/brisk.h"
#include "ui/layout.h"
#include "ui/sound_play.h"

namespace jolvak {
namespace {

constexpr float kSplashTime = 1;
constexpr float kSplashFadeTime = 1;
constexpr float kTitlePause = 2;

struct SplashLogo {
    std::string_view frame;
    Vec2 place; ///< in fractions of the window
    float scale;
    bool shown;
};

constexpr SplashLogo kSplashLogos[] = {
    {"Brenvale_Logo.png", {0.5f, 0.5f}, 0.6f, true},
    {"tolmir1.png", {0.2f, 0.12f}, 0.2f, false},
    {"tolmir2.png", {0.5f, 0.13f}, 0.1f, false},
    {"tolmir3.png", {0.8f, 0.1f}, 1.0f, false},
};

} // namespace

Scene* TitleLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(TitleLayer::create());
    // Tagged so that TitleLayer::onEnter can find it; keyBackClicked and showTitleComplete then
    // call it.
    Login* login = scene->addChild(Login::create(), 1, scene_tag::kLogin);
    // The SOAP login is dormant: its layer is not added, and so hears no replies.
    LoginDataLoadLayer::create(LoginCallBacks{.callNickNamePopUp = [login] { login->callNickNamePopUp(); },
                                              .changeScene = [login] { login->changeScene(); }});
    scene->addChild(ServerLoadingLayer::create(), 2, scene_tag::kServerLayer);
    return scene;
}

bool TitleLayer::init() {
    setKeypadEnabled(true);
    engine::frameCache().addSpriteFramesWithFile("Images/Title.plist");

    backSprite = addChildAt(Sprite::create("Images/TitleBack.png"), winCentre());
    logoSprite = addPicture(this, "logo_single.png", winCentre() + Vec2{0, 100});
    logoSprite->setScale(1.6f);
    logoSprite->setVisible(false);
    addSplash();
    return true;
}

void TitleLayer::addSplash() {
    splashLayer = addChild(LayerColor::create(Color4{255, 255, 255, 255}), 3);
    // Lets the logos fade along with the white layer, since the fade-out runs on the layer alone.
    splashLayer->setCascadeOpacityEnabled(true);
    for (const SplashLogo& logo : kSplashLogos) {
        Sprite* sprite = addPicture(splashLayer, logo.frame, winSize().at(logo.place.x, logo.place.y));
        sprite->setScale(logo.scale);
        sprite->setVisible(logo.shown);
    }
}

void TitleLayer::onEnter() {
    Layer::onEnter();
    loginLayer = getParent()->getChildByTag<Login>(scene_tag::kLogin);
    schedule(&TitleLayer::uidCheckSchedule);
    // One second still and one fading, then startTitle waits two more: the title shows about four
    // seconds after entry. The splash is hidden, not removed.
    splashLayer->runAction(act::sequence(
        {act::delay(kSplashTime), act::fadeOut(kSplashFadeTime), act::hide(), act::call([this] { startTitle(); })}));
}

void TitleLayer::onExit() {
    Layer::onExit();
    SoundPlayClass::getInstance()->SoundStopBGM();
}

void TitleLayer::keyBackClicked() {
    // While the login layer is hidden or has not started, the back key quits the application;
    // otherwise it is left to that layer.
    if (!loginLayer->takesBackKey())
        engine::director().end();
}

void TitleLayer::uidCheckSchedule(float) {
    // The host reports the id at a time of its own, so each tick looks again until it is there.
    if (Brisk::_Get_DeviceUid().empty())
        return;
    serverLayer().sendServer("", Request::CheckUUID);
    // Ends the poll, so that the check is sent once per entry.
    unschedule(&TitleLayer::uidCheckSchedule);
}

void TitleLayer::startTitle() {
    runAfter(kTitlePause, [this] { showTitle(); });
}

void TitleLayer::showTitle() {
    // Darkens the backdrop to 200/255, about 78% of its brightness, behind the logo.
    backSprite->setColor({200, 200, 200});
    logoSprite->setVisible(true);
    playTitleSound();
    showTitleComplete();
}

void TitleLayer::playTitleSound() {
    playEffect("sound/title_voice.mp3");
}

void TitleLayer::showTitleComplete() {
    loginLayer->startLogin();
}

} // namespace jolvak
