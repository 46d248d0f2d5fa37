#include "store/pending_purchases.h"

#include "engine/log.h"
#include "store/database.h"
#include "store/jolvak_sql.h"

#include <algorithm>
#include <memory>

namespace jolvak {
namespace {

std::unique_ptr<PendingPurchases> instance;

} // namespace

PendingPurchases& PendingPurchases::getInstance() {
    if (!instance)
        instance = std::make_unique<PendingPurchases>();
    return *instance;
}

void PendingPurchases::reset() {
    instance.reset();
}

bool PendingPurchases::createTable(Database& database) {
    return database.execute(
        "CREATE TABLE IF NOT EXISTS PendingPurchase ( purchaseId TEXT PRIMARY KEY, itemCode INTEGER NOT NULL );");
}

PendingPurchases::PendingPurchases() {
    auto database = JolvakSQL::getInstance()->openDB();
    if (database && createTable(*database))
        readStored(*database);
    if (database && database->wasBusy())
        storeLater.ask();
}

bool PendingPurchases::readStored(Database& database) {
    std::vector<StorePurchase> stored;
    if (!database.query("SELECT purchaseId, itemCode FROM PendingPurchase ORDER BY rowid;", [&](Database::Row row) {
            stored.push_back({.itemCode = row.integer(1), .purchaseId = row.text(0)});
        }))
        return false;
    // Before what this process has added, since they are older.
    std::erase_if(stored, [&](const StorePurchase& purchase) {
        return contains(purchase.purchaseId) ||
               std::ranges::find(settledUnread, purchase.purchaseId) != settledUnread.end();
    });
    purchases.insert(purchases.begin(), stored.begin(), stored.end());
    settledUnread.clear();
    isRead = true;
    return true;
}

const std::vector<StorePurchase>& PendingPurchases::all() {
    if (!isRead || !isStored)
        store();
    return purchases;
}

bool PendingPurchases::contains(std::string_view purchaseId) const {
    return std::ranges::find(purchases, purchaseId, &StorePurchase::purchaseId) != purchases.end();
}

bool PendingPurchases::add(const StorePurchase& purchase) {
    if (contains(purchase.purchaseId))
        return false;
    purchases.push_back(purchase);
    store();
    return true;
}

void PendingPurchases::remove(std::string_view purchaseId) {
    const bool wasListed =
        std::erase_if(purchases, [&](const StorePurchase& purchase) { return purchase.purchaseId == purchaseId; }) > 0;
    // The server has settled it, so the table that is read later must not bring it back.
    if (!isRead)
        settledUnread.emplace_back(purchaseId);
    if (wasListed)
        store();
}

void PendingPurchases::store() {
    // The whole list in one transaction: a few rows at most, and no state between a crash and the next start.
    auto database = JolvakSQL::getInstance()->openDB();
    const auto insert = [&](const StorePurchase& purchase) {
        return database->execute("INSERT INTO PendingPurchase VALUES (?, ?);",
                                 {purchase.purchaseId, purchase.itemCode});
    };
    // A table that was never read may hold purchases of an earlier launch, which the list must not write over.
    const bool stored = database && database->transaction([&] {
        return createTable(*database) && (isRead || readStored(*database)) &&
               database->execute("DELETE FROM PendingPurchase;") && std::ranges::all_of(purchases, insert);
    });
    if (!stored && isStored)
        engine::log::error("Local store: the purchases that await the server are held in memory only");
    isStored = stored;
    if (!stored && database && database->wasBusy())
        storeLater.ask();
}

} // namespace jolvak
