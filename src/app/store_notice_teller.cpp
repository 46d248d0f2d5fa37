#include "app/store_notice_teller.h"

#include "engine/base/director.h"
#include "net/screens.h"
#include "net/server_loading_layer.h"
#include "store/store_notices.h"

namespace jolvak {
namespace {

/// A dialog that the player is using, or the exchange that one of them waits for.
bool isInDialog(const LobbyScreen& lobby) {
    const ServerLoadingLayer* server = findServerLayer();
    return lobby.noticeValue() || lobby.isConfirmOpen() || (server && server->isReplyDue());
}

} // namespace

StoreNoticeTeller::StoreNoticeTeller() {
    lookSoon();
}

StoreNoticeTeller::~StoreNoticeTeller() = default;

void StoreNoticeTeller::lookSoon() {
    if (std::exchange(isLooking, true))
        return;
    engine::director().runAfter(kPause, [this, alive = std::weak_ptr<bool>(alive)] {
        if (!alive.lock())
            return;
        isLooking = false;
        look();
        lookSoon();
    });
}

void StoreNoticeTeller::look() {
    // What no longer stands is not told, even when it has waited.
    store_notices::settle();
    LobbyScreen* lobby = findLobbyScreen();
    if (!lobby || isInDialog(*lobby))
        return;
    if (const auto notice = store_notices::take())
        lobby->callAlarmPopUp(noticeOf(*notice));
}

} // namespace jolvak
