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

/// Each is kept in two places apart, so that no one damaged file loses it: a journal of its own in the data folder,
/// always, and the local store's table `PendingPurchase` whenever the file takes it (held, damaged, full and
/// read-only files do not at once). It leaves both only once the server has settled it. Every start reads both and
/// takes their union by purchase id; a damaged journal gives its whole entries, and a damaged file the rows that SQLite
/// still reads, before either is set aside. Only when neither place can be written is the list held in memory alone,
/// and the player is told. While another process holds the file, the table is tried again every moment until it takes
/// the list; otherwise at the next change or look. A table that could not be read at the start is read into the list
/// before anything is written to it.
class PendingPurchases {
public:
    enum class Keeping {
        Table,   ///< in the table, and in the journal unless that cannot be written
        Journal, ///< in the journal alone, until the table takes it
        Memory,  ///< lost if the game ends now
    };

    static PendingPurchases& getInstance();
    /// Forgets the list in memory, as the end of the process does.
    static void reset();
    /// Takes the purchases that a damaged file of the local store still gives, before the file is set aside.
    static void salvage(Database& damaged);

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
    bool isStored() const { return isRead && isTableCurrent && isJournalCurrent; }
    void store();
    /// The whole list in one transaction; true when the table holds it.
    bool storeInTable();
    void storeInJournal();
    void tellWhereKept(Keeping was);
    void retryHeldFile();

    std::vector<StorePurchase> purchases;
    std::vector<std::string> settledUnread; ///< removed before the table could be read
    bool isRead = false;
    bool isTableCurrent = false;   ///< the table holds the list as it is
    bool isJournalCurrent = false; ///< the journal holds the list as it is, or is absent and the list empty
    bool isJournalFailing = false;
    Keeping kept = Keeping::Table;
    /// Once the file's holder may have let go.
    RetryLater storeLater{[this] { retryHeldFile(); }};
};

} // namespace jolvak
