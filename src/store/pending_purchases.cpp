#include "store/pending_purchases.h"

#include "engine/base/log.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "store/purchase_journal.h"
#include "store/store_notices.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

namespace jolvak {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<PendingPurchases> instance;
/// Read from a damaged file before the list was made.
std::vector<StorePurchase> salvagedEarly;

/// Rows between two that the scans reached are asked for one by one; there are never many.
constexpr int kMostRowsAskedFor = 1000;

/// Every row that a damaged table still gives, oldest first. A scan from each end reads up to a page that fails, and
/// each row between is then asked for by itself, so that a page that fails costs only its own rows. The table's rows
/// are numbered from 1, since it is always rewritten whole.
std::vector<StorePurchase> readWhatRemains(Database& damaged) {
    bool hasTable = false;
    if (!damaged.query("SELECT 1 FROM sqlite_master WHERE type='table' AND name='PendingPurchase';",
                       [&](Database::Row) { hasTable = true; }) ||
        !hasTable)
        return {};
    std::map<int, StorePurchase> found;
    const auto take = [&](Database::Row row) {
        found.try_emplace(row.integer(0), StorePurchase{.itemCode = row.integer(2), .purchaseId = row.text(1)});
    };
    if (!damaged.query("SELECT rowid, purchaseId, itemCode FROM PendingPurchase ORDER BY rowid;", take)) {
        damaged.query("SELECT rowid, purchaseId, itemCode FROM PendingPurchase ORDER BY rowid DESC;", take);
        const int last = found.empty() ? 0 : std::min(found.rbegin()->first, kMostRowsAskedFor);
        for (int rowID = 1; rowID < last; ++rowID) {
            if (!found.contains(rowID))
                damaged.query("SELECT rowid, purchaseId, itemCode FROM PendingPurchase WHERE rowid = ?;", {rowID},
                              take);
        }
    }
    std::vector<StorePurchase> purchases;
    for (auto& [rowID, purchase] : found)
        purchases.push_back(std::move(purchase));
    return purchases;
}

} // namespace

PendingPurchases& PendingPurchases::getInstance() {
    if (!instance)
        instance = std::make_unique<PendingPurchases>();
    return *instance;
}

void PendingPurchases::reset() {
    instance.reset();
    salvagedEarly.clear();
}

bool PendingPurchases::createTable(Database& database) {
    return database.execute(
        "CREATE TABLE IF NOT EXISTS PendingPurchase ( purchaseId TEXT PRIMARY KEY, itemCode INTEGER NOT NULL );");
}

void PendingPurchases::salvage(Database& damaged) {
    const std::vector<StorePurchase> found = readWhatRemains(damaged);
    if (!found.empty())
        engine::log::error("Local store: {} purchases that await the server are read from the damaged file",
                           found.size());
    if (instance) {
        // The fresh file has an empty table.
        instance->isTableCurrent = false;
        instance->merge(found);
        instance->storeLater.ask();
        return;
    }
    if (found.empty())
        return;
    salvagedEarly.insert(salvagedEarly.end(), found.begin(), found.end());
    // Into the journal at once, since the damaged file is set aside and not read again.
    std::vector<StorePurchase> journal = purchase_journal::read().value_or(std::vector<StorePurchase>());
    for (const StorePurchase& purchase : found) {
        if (std::ranges::find(journal, purchase.purchaseId, &StorePurchase::purchaseId) == journal.end())
            journal.push_back(purchase);
    }
    purchase_journal::write(journal);
}

PendingPurchases::PendingPurchases() {
    const auto journal = purchase_journal::read();
    if (journal)
        merge(*journal);
    // A file known to be held is not waited for again: the timer reads the table once it is free.
    const bool wasHeld = JolvakSQL::getInstance()->wasHeld();
    merge(std::exchange(salvagedEarly, {}));
    auto database = wasHeld ? std::nullopt : JolvakSQL::getInstance()->openDB();
    if (database && createTable(*database))
        readStored(*database);
    if (wasHeld || (database && database->wasBusy())) {
        JolvakSQL::getInstance()->noteHeld();
        storeLater.ask();
    }
    database.reset();
    // A damaged journal has been set aside. Each place gets what the other alone held, and a disk that takes no
    // writes is not asked to when both are whole.
    std::error_code ignored;
    isJournalCurrent = journal ? journal->size() == purchases.size() && fs::exists(purchase_journal::file(), ignored)
                               : purchases.empty();
    if (!isStored())
        store();
}

void PendingPurchases::merge(const std::vector<StorePurchase>& more) {
    for (const StorePurchase& purchase : more) {
        if (!contains(purchase.purchaseId)) {
            purchases.push_back(purchase);
            isJournalCurrent = false;
            isTableCurrent = false;
        }
    }
}

bool PendingPurchases::readStored(Database& database) {
    std::vector<StorePurchase> stored;
    if (!database.query("SELECT purchaseId, itemCode FROM PendingPurchase ORDER BY rowid;", [&](Database::Row row) {
            stored.push_back({.itemCode = row.integer(1), .purchaseId = row.text(0)});
        }))
        return false;
    const std::size_t storedCount = stored.size();
    const auto settled = std::erase_if(stored, [&](const StorePurchase& purchase) {
        return std::ranges::find(settledUnread, purchase.purchaseId) != settledUnread.end();
    });
    std::erase_if(stored, [&](const StorePurchase& purchase) { return contains(purchase.purchaseId); });
    // Before what this process has added, since they are older.
    purchases.insert(purchases.begin(), stored.begin(), stored.end());
    isJournalCurrent = isJournalCurrent && stored.empty();
    isTableCurrent = settled == 0 && storedCount == purchases.size();
    settledUnread.clear();
    isRead = true;
    return true;
}

const std::vector<StorePurchase>& PendingPurchases::all() {
    if (!isStored())
        store();
    return purchases;
}

bool PendingPurchases::contains(std::string_view purchaseId) const {
    return std::ranges::find(purchases, purchaseId, &StorePurchase::purchaseId) != purchases.end();
}

bool PendingPurchases::add(const StorePurchase& purchase) {
    if (contains(purchase.purchaseId))
        return false;
    merge({purchase});
    store();
    return true;
}

void PendingPurchases::remove(std::string_view purchaseId) {
    const bool wasListed =
        std::erase_if(purchases, [&](const StorePurchase& purchase) { return purchase.purchaseId == purchaseId; }) > 0;
    // The server has settled it, so the table that is read later must not bring it back.
    if (!isRead)
        settledUnread.emplace_back(purchaseId);
    if (wasListed) {
        isJournalCurrent = false;
        isTableCurrent = false;
        store();
    }
}

void PendingPurchases::store() {
    const Keeping was = kept;
    // The table first: reading a table that was held may add to what the journal must hold.
    if (!isRead || !isTableCurrent)
        isTableCurrent = storeInTable();
    if (!isJournalCurrent)
        storeInJournal();
    kept = isTableCurrent ? Keeping::Table : isJournalCurrent ? Keeping::Journal : Keeping::Memory;
    tellWhereKept(was);
}

void PendingPurchases::retryHeldFile() {
    if (JolvakSQL::getInstance()->isHeld())
        storeLater.ask();
    else if (!isStored())
        store();
}

bool PendingPurchases::storeInTable() {
    // Known to be held: the journal alone has it for now, and the timer tries the table.
    if (JolvakSQL::getInstance()->wasHeld()) {
        storeLater.ask();
        return false;
    }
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
    if (!stored && database && database->wasBusy()) {
        JolvakSQL::getInstance()->noteHeld();
        storeLater.ask();
    }
    return stored;
}

void PendingPurchases::storeInJournal() {
    isJournalCurrent = purchases.empty() ? purchase_journal::remove() : purchase_journal::write(purchases);
    if (isJournalCurrent)
        isJournalFailing = false;
    else if (!std::exchange(isJournalFailing, true))
        engine::log::error("Local store: {} cannot be written", purchase_journal::file().string());
}

void PendingPurchases::tellWhereKept(Keeping was) {
    if (purchases.empty() || kept == was)
        return;
    if (kept == Keeping::Journal)
        engine::log::error("Local store: the purchases that await the server are kept in {} until {} takes them",
                           purchase_journal::file().string(), JolvakSQL::kFileName);
    if (kept == Keeping::Memory) {
        engine::log::error("Local store: the purchases that await the server are held in memory only");
        store_notices::raise(StoreNotice::PurchaseInMemory);
    }
}

} // namespace jolvak
