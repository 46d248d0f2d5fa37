#include "app/store_notice_teller.h"

#include "engine/base/director.h"
#include "net/screens.h"
#include "store/store_notices.h"

namespace jolvak {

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
    // What has ended is not told, even when it has waited.
    store_notices::settle();
    LobbyScreen* lobby = findLobbyScreen();
    // One that left the screen before the player closed it, with its lobby or under a pop-up, waits again.
    const std::optional<Notice> shown = lobby ? lobby->noticeKind() : std::nullopt;
    if (!shown || !storeNoticeOf(*shown))
        store_notices::putBackShown();
    if (!lobby || lobby->isInUse())
        return;
    if (const auto notice = store_notices::take())
        lobby->callAlarmPopUp(noticeOf(*notice));
}

} // namespace jolvak
