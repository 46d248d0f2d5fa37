// The gold packs that the host's store has sold and the game server has not yet settled. They survive a crash.
#pragma once

#include "store/retry_later.h"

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

/// Kept in the local store's table `PendingPurchase`, oldest first. Should the file not take a change, the list in
/// memory still holds it, and the whole list is written again at the next change or look, or, while another process
/// holds the file, every few seconds until it takes it. A table that could not be
/// read at the start, as when another process held the file, is read into the list before anything is written.
class PendingPurchases {
public:
    static PendingPurchases& getInstance();
    /// Forgets the list in memory, as the end of the process does.
    static void reset();

    /// Reads the table, which it creates in the local store's file if the file has none.
    PendingPurchases();

    /// Stored before it returns, if the file allows. False when a purchase of that id is pending already.
    bool add(const StorePurchase& purchase);
    /// Settled: credited, or refused for good.
    void remove(std::string_view purchaseId);

    /// Reads the table first, or stores the list, if that has not been done yet.
    const std::vector<StorePurchase>& all();
    bool contains(std::string_view purchaseId) const;

private:
    static bool createTable(Database& database);
    /// Adds the stored purchases that the list lacks, but none that has been settled since.
    bool readStored(Database& database);
    void store();

    std::vector<StorePurchase> purchases;
    std::vector<std::string> settledUnread; ///< removed before the table could be read
    bool isRead = false;
    bool isStored = true;
    /// Once the file's holder may have let go.
    RetryLater storeLater{[this] {
        if (!isRead || !isStored)
            store();
    }};
};

} // namespace jolvak
