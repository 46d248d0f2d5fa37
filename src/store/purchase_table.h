// The table `PendingPurchase` of the local store's file, and what a damaged copy of it still gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jolvak {

class Database;

/// A gold pack that the host's store has sold. The purchase id is the store's, unique to the sale.
struct StorePurchase {
    int itemCode = 0;
    std::string purchaseId;

    bool operator==(const StorePurchase&) const = default;
};

/// "item-code id": what the check of each copy of a purchase covers, in the journal and in the table alike.
std::string bodyOf(const StorePurchase& purchase);
/// The CRC-32 of a body.
std::uint32_t checksumOf(std::string_view body);

namespace purchase_table {

/// Each row checks itself, so that a changed byte never gives a purchase that was not paid, nor a bigger pack.
struct Rows {
    std::vector<StorePurchase> purchases; ///< those that check out, oldest first
    int dropped = 0;                      ///< rows that did not
    /// False for a table of an earlier build, whose rows carry no check and are taken as they stand. Its next
    /// `replace` gives them one.
    bool isChecked = true;
};

bool create(Database& database);
/// Makes the table hold these and nothing else, each with its check; in a transaction of the caller's, so that it is
/// whole or not at all.
bool replace(Database& database, const std::vector<StorePurchase>& purchases);
/// None when the table cannot be read now; no table gives none of them.
std::optional<Rows> read(Database& database);
/// Every row that a damaged table still gives and that checks out, oldest first.
std::vector<StorePurchase> readWhatRemains(Database& damaged);

} // namespace purchase_table
} // namespace jolvak
