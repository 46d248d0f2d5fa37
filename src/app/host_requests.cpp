#include "app/host_requests.h"

#include "engine/director.h"
#include "engine/notification_centre.h"
#include "host/kakao.h"
#include "net/server_loading_layer.h"
#include "state/brisk.h"
#include "state/inventory.h"

namespace jolvak {
namespace {

void authenticate() {
    if (ServerLoadingLayer* layer = findServerLayer())
        layer->sendAndWait(Request::Auth, authMembers());
}

bool reportPurchase(const StorePurchase& purchase) {
    // Before a login has ended the server would refuse it, and it is paid for.
    const bool loggedIn = !inventory().empty() && !ServerLoadingLayer::getLoginCheck();
    ServerLoadingLayer* layer = findServerLayer();
    if (!layer || !loggedIn)
        return false;
    layer->pendingGoldItemCode = purchase.itemCode;
    layer->sendAndWait(Request::PurchaseGold, joinMembers({_putJsonInt("itemCode", purchase.itemCode),
                                                           _putJson("purchaseId", purchase.purchaseId)}));
    return true;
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
                                             [](const std::any&) { gcKakao.reportHeldPurchases(); });
}

HostRequestSender::~HostRequestSender() {
    engine::notificationCentre().removeAllObservers(this);
    gcKakao.setRequests({});
    gcKakao.InitKakao();
}

} // namespace jolvak
