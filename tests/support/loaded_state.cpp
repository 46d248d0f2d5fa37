#include "tests/support/loaded_state.h"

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

LoadedState::LoadedState() {
    restart();
}

LoadedState::~LoadedState() {
    forgetState();
}

void LoadedState::restart() {
    forgetState();
    jolvak::JolvakSQL::getInstance()->selectMyInfoArray();
}

} // namespace rig
