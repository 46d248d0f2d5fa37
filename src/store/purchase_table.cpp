#include "store/purchase_table.h"

#include "store/database.h"

#include <algorithm>
#include <map>

namespace jolvak::purchase_table {
namespace {

/// Rows between two that the scans reached are asked for one by one; there are never many.
constexpr int kMostRowsAskedFor = 1000;

} // namespace

bool create(Database& database) {
    return database.execute(
        "CREATE TABLE IF NOT EXISTS PendingPurchase ( purchaseId TEXT PRIMARY KEY, itemCode INTEGER NOT NULL );");
}

bool replace(Database& database, const std::vector<StorePurchase>& purchases) {
    const auto insert = [&](const StorePurchase& purchase) {
        return database.execute("INSERT INTO PendingPurchase VALUES (?, ?);", {purchase.purchaseId, purchase.itemCode});
    };
    return create(database) && database.execute("DELETE FROM PendingPurchase;") &&
           std::ranges::all_of(purchases, insert);
}

/// A scan from each end reads up to a page that fails, and each row between is then asked for by itself, so that a
/// page that fails costs only its own rows. The table's rows are numbered from 1, since it is always rewritten whole.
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

} // namespace jolvak::purchase_table
