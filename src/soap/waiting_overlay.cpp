#include "soap/waiting_overlay.h"

#include "engine/base/director.h"
#include "engine/base/log.h"
#include "engine/base/notification_centre.h"
#include "engine/nodes/sprite.h"
#include "engine/text/label.h"
#include "soap/protocol/transport.h"
#include "soap/replies.h"

namespace jolvak {
namespace {

using Brisk::CSoap_Server;

constexpr std::string_view kWaitingText = "更新中";
constexpr std::string_view kFailureText = "다시 시도해 \n주세요.";
constexpr float kStepTime = 0.1f;
constexpr float kStepDegrees = 30;

} // namespace

bool WaitingOverlay::init() {
    LayerColor::init({0, 0, 0, 200});
    spinner = Sprite::create("Images/loading_flower.png");
    statusLabel = addChild(Label::create(kWaitingText, "fonts/Dorun_SemiBold.ttf", spinner->getHeight() / 2));
    addChild(spinner);
    setStatus(kWaitingText);
    setVisible(false);
    return true;
}

void WaitingOverlay::onEnter() {
    LayerColor::onEnter();
    engine::NotificationCentre& centre = engine::notificationCentre();
    centre.addObserver(this, CSoap_Server::kReplyNotification, [this](const std::any& reply) {
        NotiCenter_NetWork(*std::any_cast<const Brisk::CPK_Base*>(reply));
    });
    centre.addObserver(this, CSoap_Server::kErrorNotification, [this](const std::any& error) {
        NotiCenter_NetWorkError(std::any_cast<const std::string&>(error));
    });
}

void WaitingOverlay::onExit() {
    LayerColor::onExit();
    engine::notificationCentre().removeAllObservers(this);
}

void WaitingOverlay::NotiCenter_NetWork(const Brisk::CPK_Base& reply) {
    if (checkReply(reply))
        onReply(reply);
    else
        stopWaiting();
}

void WaitingOverlay::NotiCenter_NetWorkError(std::string_view error) {
    if (error == CSoap_Server::kNoResponse)
        engine::log::debug("downLoadERROR");
    else if (error == "connect() timed out!")
        engine::log::debug("timeOut");
    failWaiting();
}

void WaitingOverlay::showWaiting() {
    engine::log::debug("showWaiting");
    stopped = false;
    setVisible(true);
    setStatus(kWaitingText);
    spinner->stopAllActions();
    timeCount();
}

void WaitingOverlay::failWaiting() {
    setStatus(kFailureText);
    setTouchEnabled(true);
}

void WaitingOverlay::stopWaiting() {
    stopped = true;
    setTouchEnabled(false);
    spinner->stopAllActions();
    setVisible(false);
}

void WaitingOverlay::setStatus(std::string_view text) {
    statusLabel->setString(text);
    statusLabel->setPosition(engine::winCentre() + Vec2(spinner->getWidth() / 2, 0));
    spinner->setPosition(statusLabel->getPosition() - Vec2(statusLabel->getWidth(), 0));
}

void WaitingOverlay::timeCount() {
    spinner->runAction(act::repeatForever(act::sequence({act::delay(kStepTime), act::rotateBy(0, kStepDegrees)})));
}

} // namespace jolvak
