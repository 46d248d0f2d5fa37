#include "store/purchase_table.h"

#include "store/database.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <set>

namespace jolvak {

std::string bodyOf(const StorePurchase& purchase) {
    return fmt::format("{} {}", purchase.itemCode, purchase.purchaseId);
}

std::uint32_t checksumOf(std::string_view body) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

namespace purchase_table {
namespace {

/// Rows between two that the scans reached are asked for one by one; there are never many.
constexpr int kMostRowsAskedFor = 1000;

struct Shape {
    bool exists = false;
    bool isChecked = false; ///< its rows carry a check; an earlier build's table has no column for it
};

/// None when the file's schema cannot be read now.
std::optional<Shape> shapeOf(Database& database) {
    Shape shape;
    if (!database.query("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'PendingPurchase';",
                        [&](Database::Row row) {
                            shape.exists = true;
                            shape.isChecked = row.text(0).find("checksum") != std::string::npos;
                        }))
        return std::nullopt;
    return shape;
}

/// The columns read of each row: its rowid, its purchase, and its check if it has one.
std::string select(bool isChecked, std::string_view rest) {
    return fmt::format("SELECT rowid, purchaseId, itemCode, {} FROM PendingPurchase {};",
                       isChecked ? "checksum, typeof(checksum) = 'integer'" : "0, 0", rest);
}

/// Keeps the rows that check out, by rowid, each once whichever scans reach it.
class Taker {
public:
    explicit Taker(bool isChecked) : isChecked(isChecked) {}

    void operator()(Database::Row row) {
        const int rowID = row.integer(0);
        if (found.contains(rowID) || dropped.contains(rowID))
            return;
        StorePurchase purchase{.itemCode = row.integer(2), .purchaseId = row.text(1)};
        const bool checksOut = !isChecked || (row.integer(4) == 1 && static_cast<std::uint32_t>(row.integer(3)) ==
                                                                         checksumOf(bodyOf(purchase)));
        if (checksOut)
            found.emplace(rowID, std::move(purchase));
        else
            dropped.insert(rowID);
    }

    int lastRowID() const { return found.empty() ? 0 : found.rbegin()->first; }
    bool has(int rowID) const { return found.contains(rowID) || dropped.contains(rowID); }

    Rows rows() const {
        Rows rows{.dropped = static_cast<int>(dropped.size()), .isChecked = isChecked};
        // Two rows of one id, which only a damaged file holds, are one purchase.
        for (const auto& [rowID, purchase] : found) {
            if (std::ranges::find(rows.purchases, purchase.purchaseId, &StorePurchase::purchaseId) ==
                rows.purchases.end())
                rows.purchases.push_back(purchase);
        }
        return rows;
    }

private:
    bool isChecked = true;
    std::map<int, StorePurchase> found;
    std::set<int> dropped;
};

/// A scan from each end reads up to a page that fails, and each row between is then asked for by itself, so that a
/// page that fails costs only its own rows. The table's rows are numbered from 1, since it is always rewritten whole.
/// A table that is not known to be damaged is only read whole or not at all.
std::optional<Rows> readRows(Database& database, bool isDamaged) {
    const std::optional<Shape> shape = shapeOf(database);
    if (!shape)
        return std::nullopt;
    if (!shape->exists)
        return Rows{};
    Taker taker(shape->isChecked);
    const auto take = [&](Database::Row row) { taker(row); };
    if (database.query(select(shape->isChecked, "ORDER BY rowid").c_str(), take))
        return taker.rows();
    if (!isDamaged && !database.wasDamaged())
        return std::nullopt;
    database.query(select(shape->isChecked, "ORDER BY rowid DESC").c_str(), take);
    const std::string one = select(shape->isChecked, "WHERE rowid = ?");
    for (int rowID = 1; rowID < std::min(taker.lastRowID(), kMostRowsAskedFor); ++rowID) {
        if (!taker.has(rowID))
            database.query(one.c_str(), {rowID}, take);
    }
    return taker.rows();
}

} // namespace

bool create(Database& database) {
    return database.execute("CREATE TABLE IF NOT EXISTS PendingPurchase ( purchaseId TEXT PRIMARY KEY, itemCode "
                            "INTEGER NOT NULL, checksum INTEGER );");
}

bool replace(Database& database, const std::vector<StorePurchase>& purchases) {
    const std::optional<Shape> shape = shapeOf(database);
    if (!shape)
        return false;
    // An earlier build's table gets the column here, and each row its check, in the same transaction.
    if (shape->exists && !shape->isChecked &&
        !database.execute("ALTER TABLE PendingPurchase ADD COLUMN checksum INTEGER;"))
        return false;
    const auto insert = [&](const StorePurchase& purchase) {
        const auto checksum = static_cast<int>(checksumOf(bodyOf(purchase)));
        return database.execute("INSERT INTO PendingPurchase (purchaseId, itemCode, checksum) VALUES (?, ?, ?);",
                                {purchase.purchaseId, purchase.itemCode, checksum});
    };
    return create(database) && database.execute("DELETE FROM PendingPurchase;") &&
           std::ranges::all_of(purchases, insert);
}

std::optional<Rows> read(Database& database) {
    return readRows(database, false);
}

std::vector<StorePurchase> readWhatRemains(Database& damaged) {
    std::optional<Rows> rows = readRows(damaged, true);
    return rows ? std::move(rows->purchases) : std::vector<StorePurchase>();
}

} // namespace purchase_table
} // namespace jolvak
