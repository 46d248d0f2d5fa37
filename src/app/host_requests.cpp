/*
 * Hooks the host's login and purchase events up to the game server for as long as a sender lives.
 * A login goes through the server layer found at that moment, while a purchase goes to the
 * reporter, which is also told of what still waits at each change of scene.
 */
#include "app/host_requests.h"

#include "engine/base/director.h"
#include "engine/base/notification_centre.h"
#include "host/kakao.h"
#include "net/purchase_reporter.h"
#include "net/server_loading_layer.h"
#include "state/network/brisk.h"

namespace jolvak {
namespace {

void authenticate() {
    if (ServerLoadingLayer* layer = findServerLayer())
        layer->sendAndWait(Request::Auth, authMembers());
}

void reportPurchase(const StorePurchase& purchase) {
    PurchaseReporter::getInstance().reportNew(purchase);
}

} // namespace

std::string authMembers() {
    return joinMembers({_putJson("userName", Brisk::_Get_NickName()),
                        _putJson("gameVersion", Brisk::_Get_GameVersion()), _putJson("os", "a"),
                        _putJson("pushKey", "")});
}

HostRequestSender::HostRequestSender() {
    gcKakao.setRequests({authenticate, reportPurchase});
    engine::notificationCentre().addObserver(this, engine::Director::kSceneChanged,
                                             [](const std::any&) { PurchaseReporter::getInstance().reportWaiting(); });
}

HostRequestSender::~HostRequestSender() {
    // The observer goes before the reporter is reset, since a later change of scene would call
    // `getInstance` again.
    engine::notificationCentre().removeAllObservers(this);
    gcKakao.setRequests({});
    gcKakao.InitKakao();
    PurchaseReporter::reset();
}

} // namespace jolvak
