// The gold packs that the host's store has sold and the game server has not yet settled. They survive a crash.
#pragma once

#include "store/purchase_table.h"
#include "store/retry_later.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace jolvak {

/// Each is kept in two places apart, so that no one damaged file loses it: a journal of its own in the data folder,
/// always, and the local store's table `PendingPurchase` whenever the file takes it (held, damaged, full and
/// read-only files do not at once). It leaves both only once the server has settled it. Every start reads both and
/// takes their union by purchase id; a damaged journal gives its whole entries, and a damaged file the rows that SQLite
/// still reads, which the journal takes before the file is set aside. Only when neither place can be written is the
/// list held in memory alone, and the player is told. While another process holds the file, the table is tried again
/// every moment until it takes the list; otherwise at the next change or look. A table that could not be read at the
/// start (held, or being written by the file worker) is read by its first write, in the same transaction, so that
/// nothing it held is written over. The journal and the table are written beside the main thread, each write the whole
/// list as it then is; the store that sold a purchase hears that it is kept only once a file on the disk holds it, its
/// folder synced.
class PendingPurchases {
public:
    enum class Keeping {
        Table,   ///< in the table, and in the journal unless that cannot be written
        Journal, ///< in the journal alone (or on its way there), until the table takes it
        Memory,  ///< lost if the game ends now
    };
    /// The purchase is on the disk, or settled by the server: the store that sold it may let go of it.
    using Kept = std::function<void()>;

    static PendingPurchases& getInstance();
    /// Forgets the list in memory, as the end of the process does, once the journal's writes under way are done.
    static void reset();

    /// Reads the journal and the table; a file that has no table gets it with the first write of the list.
    PendingPurchases();
    ~PendingPurchases();
    PendingPurchases(const PendingPurchases&) = delete;
    PendingPurchases& operator=(const PendingPurchases&) = delete;

    /// False when a purchase of that id is pending already: the store has told of it before. Either way `kept` runs
    /// on the main thread once a file on the disk holds it, at once if one does.
    bool add(const StorePurchase& purchase, Kept kept = {});
    /// Settled: credited, or refused for good.
    void remove(std::string_view purchaseId);

    /// Reads the table first, or stores the list, if that has not been done yet.
    const std::vector<StorePurchase>& all();
    bool contains(std::string_view purchaseId) const;
    Keeping keeping() const { return kept; }

private:
    /// Adds the stored purchases that the list lacks, but none that has been settled since.
    bool readStored(Database& database);
    /// What `readStored` adds of the rows that check out, read on either thread.
    void takeStored(purchase_table::Rows rows);
    /// Appends those that the list lacks.
    void merge(const std::vector<StorePurchase>& more);
    /// Takes what the journals that earlier builds set aside as damaged still give.
    void takeSetAside();
    /// Once a file on the disk holds all that they gave, or the server has settled it, no start reads them again.
    void retireSetAside();
    /// Takes what a damaged file of the local store still gave.
    void takeSalvage();
    bool isStored() const { return isRead && isTableCurrent && isJournalCurrent; }
    void store();
    /// Reads the table and writes to it the whole list with what it alone held, in one transaction beside the main
    /// thread: only until the table has been read once.
    void readAndStoreInTable();
    void onTableReadAndWritten(purchase_table::Rows stored, const std::vector<StorePurchase>& written, bool isWritten,
                               bool wasBusy);
    /// The whole list, written beside the main thread, as the journal is.
    void storeInTable();
    void onTableWritten(const std::vector<StorePurchase>& written, int version, bool isWritten, bool wasBusy);
    void noteTableHeld();
    void storeInJournal();
    void onJournalWritten(const std::vector<StorePurchase>& written, int version, bool isWritten, bool isSynced);
    /// These are on the disk: the stores waiting for them hear so, and a damaged file that gave them can go.
    void onKept(const std::vector<StorePurchase>& onDisk);
    void whenKept(const std::string& purchaseId, Kept kept);
    void tellWhereKept(Keeping was);
    void retryHeldFile();

    std::vector<StorePurchase> purchases;
    std::vector<std::string> settledUnread;    ///< removed before the table could be read
    std::set<std::string, std::less<>> onDisk; ///< the purchases that a file on the disk holds
    std::map<std::string, std::vector<Kept>, std::less<>> waitingForDisk;
    bool isRead = false;
    bool isTableCurrent = false;   ///< the table holds the list as it is
    bool isJournalCurrent = false; ///< the journal holds the list as it is, or is absent and the list empty
    bool isJournalFailing = false;
    bool isJournalWriting = false;
    bool isTableWriting = false;
    int version = 0; ///< of the list, counted at each change
    bool isSalvageTaken = false;
    std::vector<std::filesystem::path> setAsideFiles;
    std::set<std::string, std::less<>> setAsideUnkept; ///< what they gave that no whole file holds yet
    Keeping kept = Keeping::Table;
    /// Once the file's holder may have let go.
    RetryLater storeLater{[this] { retryHeldFile(); }};
    /// The worker's results outlive a list that a test forgets.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace jolvak
