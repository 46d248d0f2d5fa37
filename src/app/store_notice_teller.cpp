#include "app/store_notice_teller.h"

#include "engine/base/director.h"
#include "net/screens.h"
#include "store/store_notices.h"

namespace jolvak {
namespace {

Notice noticeOf(StoreNotice notice) {
    switch (notice) {
    case StoreNotice::Renewed: return Notice::StoreRenewed;
    case StoreNotice::PurchaseInMemory: return Notice::PurchaseNotSaved;
    case StoreNotice::NotWritable: return Notice::StorageNotWritable;
    }
    return Notice::StoreRenewed;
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
    LobbyScreen* lobby = findLobbyScreen();
    if (!lobby || lobby->noticeValue())
        return;
    if (const auto notice = store_notices::take())
        lobby->callAlarmPopUp(noticeOf(*notice));
}

} // namespace jolvak
