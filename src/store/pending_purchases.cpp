#include "store/pending_purchases.h"

#include "engine/base/log.h"
#include "engine/platform/file_worker.h"
#include "engine/platform/files.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "store/purchase_journal.h"
#include "store/store_notices.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace jolvak {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<PendingPurchases> instance;

/// What the table held, but those settled before it was read, and then the list's that it lacks.
std::vector<StorePurchase> unionOf(const std::vector<StorePurchase>& stored, const std::vector<std::string>& settled,
                                   const std::vector<StorePurchase>& list) {
    std::vector<StorePurchase> all;
    const auto has = [](const std::vector<StorePurchase>& purchases, const std::string& purchaseId) {
        return std::ranges::find(purchases, purchaseId, &StorePurchase::purchaseId) != purchases.end();
    };
    for (const StorePurchase& purchase : stored) {
        if (std::ranges::find(settled, purchase.purchaseId) == settled.end() && !has(list, purchase.purchaseId) &&
            !has(all, purchase.purchaseId))
            all.push_back(purchase);
    }
    all.insert(all.end(), list.begin(), list.end());
    return all;
}

} // namespace

PendingPurchases& PendingPurchases::getInstance() {
    if (!instance)
        instance = std::make_unique<PendingPurchases>();
    return *instance;
}

void PendingPurchases::reset() {
    // As a normal end does: the worker's writes are done and heard of, and so are those that their results give.
    while (!engine::fileWorker().isIdle()) {
        engine::fileWorker().waitUntilDone();
        engine::fileWorker().deliver();
    }
    instance.reset();
}

PendingPurchases::PendingPurchases() {
    // A damaged journal stays where it is, and the journals that earlier builds set aside at once are read again,
    // until a whole file holds what they gave.
    const auto journal = purchase_journal::readContents();
    const bool isJournalWhole = journal && journal->isWhole;
    if (journal)
        merge(journal->purchases);
    if (isJournalWhole) {
        for (const StorePurchase& purchase : journal->purchases)
            onDisk.insert(purchase.purchaseId);
    }
    takeSetAside();
    // A file known to be held is not waited for again: the timer reads the table once it is free. One that the
    // worker writes is read by the first write of the table, beside the main thread. A table that is not there yet is
    // made by its first write, on the worker, so that the start waits for no sync.
    const bool wasHeld = JolvakSQL::getInstance()->wasHeld();
    takeSalvage();
    auto database =
        wasHeld || JolvakSQL::getInstance()->isWritingBeside() ? std::nullopt : JolvakSQL::getInstance()->openDB();
    if (database)
        readStored(*database);
    if (wasHeld || (database && database->wasBusy())) {
        JolvakSQL::getInstance()->noteHeld();
        storeLater.ask();
    }
    database.reset();
    // Each place gets what the other alone held, and a disk that takes no writes is not asked to when both are whole.
    isJournalCurrent = journal ? isJournalWhole && journal->purchases.size() == purchases.size() : purchases.empty();
    retireSetAside();
    if (!isStored())
        store();
}

PendingPurchases::~PendingPurchases() = default;

void PendingPurchases::merge(const std::vector<StorePurchase>& more) {
    for (const StorePurchase& purchase : more) {
        if (!contains(purchase.purchaseId)) {
            purchases.push_back(purchase);
            ++version;
            isJournalCurrent = false;
            isTableCurrent = false;
        }
    }
}

void PendingPurchases::takeSetAside() {
    purchase_journal::SetAside aside = purchase_journal::readSetAside();
    merge(aside.purchases);
    setAsideFiles = std::move(aside.files);
    for (const StorePurchase& purchase : aside.purchases)
        setAsideUnkept.insert(purchase.purchaseId);
}

void PendingPurchases::retireSetAside() {
    std::erase_if(setAsideUnkept,
                  [&](const std::string& purchaseId) { return onDisk.contains(purchaseId) || !contains(purchaseId); });
    if (setAsideFiles.empty() || !setAsideUnkept.empty())
        return;
    engine::fileWorker().run(
        [files = std::exchange(setAsideFiles, {})] {
            purchase_journal::retire(files);
            return true;
        },
        {});
}

void PendingPurchases::takeSalvage() {
    const std::vector<StorePurchase>& salvaged = JolvakSQL::getInstance()->salvagedPurchases();
    if (salvaged.empty())
        return;
    merge(salvaged);
    // Those that the journal holds already need not wait for its next write.
    onKept({});
}

bool PendingPurchases::readStored(Database& database) {
    std::optional<purchase_table::Rows> rows = purchase_table::read(database);
    if (!rows)
        return false;
    takeStored(std::move(*rows));
    return true;
}

void PendingPurchases::takeStored(purchase_table::Rows rows) {
    if (rows.dropped > 0)
        engine::log::error("Local store: {} rows of the purchases that await the server do not check out, and are "
                           "dropped",
                           rows.dropped);
    std::vector<StorePurchase>& stored = rows.purchases;
    const std::size_t storedCount = stored.size();
    const auto settled = std::erase_if(stored, [&](const StorePurchase& purchase) {
        return std::ranges::find(settledUnread, purchase.purchaseId) != settledUnread.end();
    });
    // A row with no check is no checked copy: none other goes for it, until the table's next write gives it one.
    for (const StorePurchase& purchase : rows.isChecked ? stored : std::vector<StorePurchase>())
        onDisk.insert(purchase.purchaseId);
    std::erase_if(stored, [&](const StorePurchase& purchase) { return contains(purchase.purchaseId); });
    // Before what this process has added, since they are older.
    purchases.insert(purchases.begin(), stored.begin(), stored.end());
    // A journal's write under way lacks them too.
    if (!stored.empty())
        ++version;
    isJournalCurrent = isJournalCurrent && stored.empty();
    // Rows that do not check out, or that carry no check yet, are written again with theirs.
    isTableCurrent = settled == 0 && storedCount == purchases.size() && rows.dropped == 0 && rows.isChecked;
    settledUnread.clear();
    isRead = true;
}

const std::vector<StorePurchase>& PendingPurchases::all() {
    takeSalvage();
    if (!isStored())
        store();
    return purchases;
}

bool PendingPurchases::contains(std::string_view purchaseId) const {
    return std::ranges::find(purchases, purchaseId, &StorePurchase::purchaseId) != purchases.end();
}

bool PendingPurchases::add(const StorePurchase& purchase, Kept kept) {
    const bool isNew = !contains(purchase.purchaseId);
    if (isNew)
        merge({purchase});
    whenKept(purchase.purchaseId, std::move(kept));
    if (isNew)
        store();
    return isNew;
}

void PendingPurchases::whenKept(const std::string& purchaseId, Kept kept) {
    if (!kept)
        return;
    if (onDisk.contains(purchaseId))
        kept();
    else
        waitingForDisk[purchaseId].push_back(std::move(kept));
}

void PendingPurchases::onKept(const std::vector<StorePurchase>& written) {
    for (const StorePurchase& purchase : written)
        onDisk.insert(purchase.purchaseId);
    for (auto waiting = waitingForDisk.begin(); waiting != waitingForDisk.end();) {
        if (!onDisk.contains(waiting->first)) {
            ++waiting;
            continue;
        }
        const std::vector<Kept> told = std::move(waiting->second);
        waiting = waitingForDisk.erase(waiting);
        for (const Kept& kept : told)
            kept();
    }
    retireSetAside();
    JolvakSQL& file = *JolvakSQL::getInstance();
    const std::vector<StorePurchase>& salvaged = file.salvagedPurchases();
    if (salvaged.empty() ||
        !std::ranges::all_of(salvaged, [&](const StorePurchase& found) { return onDisk.contains(found.purchaseId); }))
        return;
    // Another file holds all that the damaged one gave: it can go, and the fresh one gets the table.
    file.salvageKept();
    isTableCurrent = false;
    storeLater.ask();
}

void PendingPurchases::remove(std::string_view purchaseId) {
    const bool wasListed =
        std::erase_if(purchases, [&](const StorePurchase& purchase) { return purchase.purchaseId == purchaseId; }) > 0;
    // The server has settled it, so the table that is read later must not bring it back.
    if (!isRead)
        settledUnread.emplace_back(purchaseId);
    onDisk.erase(std::string(purchaseId));
    // The server holds it now, which is as good for the store that waits to let go of it.
    if (const auto waiting = waitingForDisk.find(purchaseId); waiting != waitingForDisk.end()) {
        const std::vector<Kept> told = std::move(waiting->second);
        waitingForDisk.erase(waiting);
        for (const Kept& kept : told)
            kept();
    }
    retireSetAside();
    if (wasListed) {
        ++version;
        isJournalCurrent = false;
        isTableCurrent = false;
        store();
    }
}

void PendingPurchases::store() {
    const Keeping was = kept;
    // The table first: reading a table that was held may add to what the journal must hold.
    if (!isRead)
        readAndStoreInTable();
    else if (!isTableCurrent)
        storeInTable();
    if (!isJournalCurrent)
        storeInJournal();
    tellWhereKept(was);
}

void PendingPurchases::retryHeldFile() {
    // The local store looks at a held file by a timer of its own: a second look would be a second wait in a frame.
    if (JolvakSQL::getInstance()->wasHeld())
        storeLater.ask();
    else if (!isStored())
        store();
}

void PendingPurchases::readAndStoreInTable() {
    // Known to be held: the journal alone has it for now, and the timer tries the table.
    if (JolvakSQL::getInstance()->wasHeld()) {
        storeLater.ask();
        return;
    }
    // The read and write under way is followed by one of the list as it then is.
    if (isTableWriting)
        return;
    // The table may hold purchases of an earlier launch, which the list must not write over: the worker reads it in
    // the transaction that writes it, with what it lacks of the list, and the list takes what was read once that is
    // heard of. The syncs of that write are the worker's, like any other of the table.
    struct Reading {
        std::vector<StorePurchase> list;
        std::vector<std::string> settled;
        purchase_table::Rows stored;
        std::vector<StorePurchase> written;
    };
    auto reading = std::make_shared<Reading>(Reading{.list = purchases, .settled = settledUnread});
    isTableWriting = JolvakSQL::getInstance()->writeBeside(
        [reading](Database& database) {
            return database.transaction([&] {
                if (!purchase_table::create(database))
                    return false;
                std::optional<purchase_table::Rows> rows = purchase_table::read(database);
                if (!rows)
                    return false;
                reading->stored = std::move(*rows);
                reading->written = unionOf(reading->stored.purchases, reading->settled, reading->list);
                return purchase_table::replace(database, reading->written);
            });
        },
        [this, alive = std::weak_ptr<bool>(alive), reading](bool isWritten, const Database& database) {
            if (alive.lock())
                onTableReadAndWritten(reading->stored, reading->written, isWritten, database.wasBusy());
        });
}

void PendingPurchases::onTableReadAndWritten(purchase_table::Rows stored, const std::vector<StorePurchase>& written,
                                             bool isWritten, bool wasBusy) {
    const Keeping was = kept;
    isTableWriting = false;
    if (isWritten) {
        // Those settled meanwhile are dropped again, and what was added meanwhile follows.
        takeStored(std::move(stored));
        isTableCurrent = purchases == written;
        std::vector<StorePurchase> stillListed;
        std::ranges::copy_if(written, std::back_inserter(stillListed),
                             [&](const StorePurchase& purchase) { return contains(purchase.purchaseId); });
        onKept(stillListed);
    } else if (wasBusy) {
        noteTableHeld();
    }
    if (isWritten && !isTableCurrent)
        storeInTable();
    // What the table alone held goes to the journal too.
    if (!isJournalCurrent)
        storeInJournal();
    tellWhereKept(was);
}

void PendingPurchases::storeInTable() {
    // The write under way is followed by one of the list as it then is.
    if (isTableWriting)
        return;
    if (JolvakSQL::getInstance()->wasHeld()) {
        storeLater.ask();
        return;
    }
    auto list = std::make_shared<const std::vector<StorePurchase>>(purchases);
    isTableWriting = JolvakSQL::getInstance()->writeBeside(
        [list](Database& database) {
            return database.transaction([&] { return purchase_table::replace(database, *list); });
        },
        [this, alive = std::weak_ptr<bool>(alive), list, writing = version](bool isWritten, const Database& database) {
            if (alive.lock())
                onTableWritten(*list, writing, isWritten, database.wasBusy());
        });
}

void PendingPurchases::onTableWritten(const std::vector<StorePurchase>& written, int writing, bool isWritten,
                                      bool wasBusy) {
    const Keeping was = kept;
    isTableWriting = false;
    isTableCurrent = isWritten && writing == version;
    if (isWritten)
        onKept(written);
    else if (wasBusy)
        noteTableHeld();
    // Another change came while it was written. One that failed is tried at the next change or look.
    if (isWritten && !isTableCurrent)
        storeInTable();
    tellWhereKept(was);
}

void PendingPurchases::noteTableHeld() {
    JolvakSQL::getInstance()->noteHeld();
    storeLater.ask();
}

void PendingPurchases::storeInJournal() {
    // The write under way is followed by one of the list as it then is.
    if (isJournalWriting)
        return;
    isJournalWriting = true;
    auto list = std::make_shared<const std::vector<StorePurchase>>(purchases);
    auto isSynced = std::make_shared<bool>(false);
    engine::fileWorker().run(
        [list, isSynced] {
            const bool isWritten = list->empty() ? purchase_journal::remove() : purchase_journal::write(*list);
            *isSynced = isWritten && engine::files::isSynced(purchase_journal::file());
            return isWritten;
        },
        [this, alive = std::weak_ptr<bool>(alive), list, writing = version, isSynced](bool isWritten) {
            if (alive.lock())
                onJournalWritten(*list, writing, isWritten, *isSynced);
        });
}

void PendingPurchases::onJournalWritten(const std::vector<StorePurchase>& written, int writing, bool isWritten,
                                        bool isSynced) {
    const Keeping was = kept;
    isJournalWriting = false;
    if (isWritten) {
        isJournalFailing = false;
        // A new name that may not be on the disk lets no other copy go: the store tells of it again at the next start.
        if (isSynced)
            onKept(written);
    } else if (!std::exchange(isJournalFailing, true)) {
        engine::log::error("Local store: {} cannot be written", purchase_journal::file().string());
    }
    isJournalCurrent = isWritten && writing == version;
    // Another change came while it was written. One that failed is tried at the next change or look.
    if (isWritten && !isJournalCurrent)
        storeInJournal();
    tellWhereKept(was);
}

void PendingPurchases::tellWhereKept(Keeping was) {
    // While the table's write is under way, where they are kept is not known yet.
    kept = isTableCurrent                         ? Keeping::Table
           : isTableWriting                       ? was
           : isJournalCurrent || isJournalWriting ? Keeping::Journal
                                                  : Keeping::Memory;
    // None is at stake once a file holds them all, or the server does.
    if (purchases.empty() || isTableCurrent || isJournalCurrent)
        store_notices::overcome(StoreNotice::PurchaseInMemory);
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
