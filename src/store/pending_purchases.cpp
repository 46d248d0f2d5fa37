#include "store/pending_purchases.h"

#include "engine/log.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "store/purchase_journal.h"
#include "store/store_notices.h"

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
    const auto journal = purchase_journal::read();
    hasJournal = journal.has_value();
    if (journal)
        merge(*journal);
    // A file known to be held is not waited for again: the timer reads the table once it is free.
    const bool wasHeld = JolvakSQL::getInstance()->wasHeld();
    auto database = wasHeld ? std::nullopt : JolvakSQL::getInstance()->openDB();
    if (database && createTable(*database))
        readStored(*database);
    if (wasHeld || (database && database->wasBusy())) {
        JolvakSQL::getInstance()->noteHeld();
        storeLater.ask();
    }
    database.reset();
    // What the journal holds goes into the table as soon as the table takes it.
    if (hasJournal)
        store();
}

void PendingPurchases::merge(const std::vector<StorePurchase>& more) {
    for (const StorePurchase& purchase : more) {
        if (!contains(purchase.purchaseId))
            purchases.push_back(purchase);
    }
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
    if (!isRead || kept != Keeping::Table)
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
    isJournalCurrent = false;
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
        store();
    }
}

void PendingPurchases::store() {
    if (storeInTable()) {
        kept = Keeping::Table;
        // Only once the table holds it all: a kill in between leaves both, and the next start merges them again.
        if (hasJournal && purchase_journal::remove())
            hasJournal = false;
        isJournalCurrent = purchases.empty() && !hasJournal;
        return;
    }
    keepElsewhere();
}

void PendingPurchases::retryHeldFile() {
    if (JolvakSQL::getInstance()->isHeld())
        storeLater.ask();
    else if (!isRead || kept != Keeping::Table)
        store();
}

bool PendingPurchases::storeInTable() {
    // Known to be held: the journal takes it at once, and the timer tries the table.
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

void PendingPurchases::keepElsewhere() {
    const bool hadJournal = hasJournal;
    if (!isJournalCurrent && purchases.empty()) {
        isJournalCurrent = purchase_journal::remove();
        hasJournal = hasJournal && !isJournalCurrent;
    } else if (!isJournalCurrent) {
        isJournalCurrent = purchase_journal::write(purchases);
        hasJournal = hasJournal || isJournalCurrent;
    }
    const Keeping was = std::exchange(kept, isJournalCurrent ? Keeping::Journal : Keeping::Memory);
    if (hasJournal && !hadJournal)
        engine::log::error("Local store: the purchases that await the server are kept in {}",
                           purchase_journal::file().string());
    if (kept == Keeping::Memory && was != Keeping::Memory && !purchases.empty()) {
        engine::log::error("Local store: the purchases that await the server are held in memory only");
        store_notices::raise(StoreNotice::PurchaseInMemory);
    }
}

} // namespace jolvak
