/*
 * Resets the process-wide objects in place, so that one test process can go through several
 * starts. Buying and settling return only once the file worker is idle.
 */
#include "tests/support/loaded_state.h"

#include "engine/platform/file_worker.h"
#include "engine/platform/settings.h"
#include "net/purchase_reporter.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "store/jolvak_sql.h"
#include "store/pending_purchases.h"

namespace rig {

void forgetState() {
    jolvak::DAO::reset();
    jolvak::JolvakSQL::reset();
    jolvak::PendingPurchases::reset();
    jolvak::PurchaseReporter::reset();
    jolvak::Brisk::reset();
    engine::settings().load();
}

void finishFileWork() {
    // A result may give more work, as a change that came during a write does.
    while (!engine::fileWorker().isIdle()) {
        engine::fileWorker().waitUntilDone();
        engine::fileWorker().deliver();
    }
}

bool buy(const jolvak::StorePurchase& purchase) {
    // Taken before the file work, so it tells whether the id was new on arrival: buying one id
    // twice gives true, then false, unless it was settled between.
    const bool isNew = jolvak::PendingPurchases::getInstance().add(purchase);
    finishFileWork();
    return isNew;
}

void settle(std::string_view purchaseId) {
    jolvak::PendingPurchases::getInstance().remove(purchaseId);
    finishFileWork();
}

LoadedState::LoadedState() {
    restart();
}

LoadedState::~LoadedState() {
    forgetState();
}

void LoadedState::restart() {
    // Memory goes first, so that the select below works on a new store object.
    forgetState();
    jolvak::JolvakSQL::getInstance()->selectMyInfoArray();
}

} // namespace rig
