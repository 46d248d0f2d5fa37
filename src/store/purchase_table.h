// The table `PendingPurchase` of the local store's file, and what a damaged copy of it still gives.
#pragma once

#include <string>
#include <vector>

namespace jolvak {

class Database;

/// A gold pack that the host's store has sold. The purchase id is the store's, unique to the sale.
struct StorePurchase {
    int itemCode = 0;
    std::string purchaseId;

    bool operator==(const StorePurchase&) const = default;
};

namespace purchase_table {

bool create(Database& database);
/// Makes the table hold these and nothing else; in a transaction of the caller's, so that it is whole or not at all.
bool replace(Database& database, const std::vector<StorePurchase>& purchases);
/// Every row that a damaged table still gives, oldest first.
std::vector<StorePurchase> readWhatRemains(Database& damaged);

} // namespace purchase_table
} // namespace jolvak
