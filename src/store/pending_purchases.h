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

/// Kept in the local store's table `PendingPurchase`, oldest first. When the file does not take the list within a
/// frame's wait (held, damaged, full, read-only), the list goes to a journal of its own in the data folder, which
/// every start reads with the table and which is removed once the table holds what it held. Only when neither can be
/// written is the list held in memory alone, and the player is told. While another process holds the file, the table
/// is tried again every moment until it takes the list; otherwise at the next change or look. A table that could not
/// be read at the start is read into the list before anything is written to it.
class PendingPurchases {
public:
    enum class Keeping {
        Table,
        Journal,
        Memory, ///< lost if the game ends now
    };

    static PendingPurchases& getInstance();
    /// Forgets the list in memory, as the end of the process does.
    static void reset();

    /// Reads the journal and the table, which it creates in the local store's file if the file has none.
    PendingPurchases();

    /// On disk before it returns, if the disk allows. False when a purchase of that id is pending already.
    bool add(const StorePurchase& purchase);
    /// Settled: credited, or refused for good.
    void remove(std::string_view purchaseId);

    /// Reads the table first, or stores the list, if that has not been done yet.
    const std::vector<StorePurchase>& all();
    bool contains(std::string_view purchaseId) const;
    Keeping keeping() const { return kept; }

private:
    static bool createTable(Database& database);
    /// Adds the stored purchases that the list lacks, but none that has been settled since.
    bool readStored(Database& database);
    /// Appends those that the list lacks.
    void merge(const std::vector<StorePurchase>& more);
    void store();
    /// The whole list in one transaction; true when the table holds it.
    bool storeInTable();
    void keepElsewhere();
    void retryHeldFile();

    std::vector<StorePurchase> purchases;
    std::vector<std::string> settledUnread; ///< removed before the table could be read
    bool isRead = false;
    Keeping kept = Keeping::Table;
    bool hasJournal = false;
    bool isJournalCurrent = false; ///< the journal holds the list as it is, or is absent and the list empty
    /// Once the file's holder may have let go.
    RetryLater storeLater{[this] { retryHeldFile(); }};
};

} // namespace jolvak
