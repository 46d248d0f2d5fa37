// The local store: mirrors the inventory in an SQLite file, and loads it and the built-in content at start-up.
#pragma once

#include "state/containers.h"
#include "state/records/content.h"
#include "state/records/definitions.h"
#include "state/records/item.h"
#include "store/purchase_table.h"
#include "store/retry_later.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jolvak {

class Database;
struct AccountDTO;
struct AccountRow;

/// No connection stays open between operations. A failure is logged and gives false. The game's writes to the file are
/// the file worker's, so that no frame waits for a sync; the main thread only reads it, and not while the worker has
/// a write of it queued or under way. A file that another process
/// holds is waited for no longer than a part of a frame; while it stays held the game goes on in memory, and what it
/// did not take is tried again by a timer until the file takes it. A file that refuses writes, for want of room or
/// of the right to write, is treated alike at a rarer pace, and the player hears of it once in a launch. The rows
/// that wait are the latest of each item code, so they never outnumber the table's. A damaged file is set aside and
/// made afresh; one that still gives paid purchases stays where it is until they are kept elsewhere.
class JolvakSQL {
public:
    static constexpr const char* kFileName = "jolvak.sql";
    /// The longest that the main thread waits for a lock that another connection holds: less than a frame.
    static constexpr std::chrono::milliseconds kLockWait{8};
    /// Seconds between attempts to store what a held file did not take.
    static constexpr float kRetryPause = RetryLater::kPause;
    /// Seconds between attempts at a file that refused writes. Room or the right to write comes back by the player's
    /// hand, seldom within seconds, and each attempt writes every waiting row again.
    static constexpr float kRefusedRetryPause = 5;

    /// The first call runs `checkTable`.
    static JolvakSQL* getInstance();
    /// Forgets the object, as the end of the process does, once the worker's writes under way are done. The file
    /// stays.
    static void reset();

    JolvakSQL();

    /// Gives the table the default rows that it lacks: on the first start, all of them, with the table. A damaged
    /// file gives up the pending purchases that can still be read from it (`salvagedPurchases`); once none is left
    /// that no other file holds, it is renamed with its date and kept, a fresh one is made from the default rows, and
    /// the player is told.
    /// One that refuses writes is tried again later. One that cannot be opened or used at all is left alone, and the
    /// game runs on the default rows in memory.
    void checkTable();

    /// Appends every row to the inventory, then builds the content. The rows are those read whole from the file, or
    /// the default rows when it cannot be read; never those of a file that this process's worker is writing, which is
    /// waited for.
    List<VeltraItemDTO> selectMyInfoArray();
    List<VeltraItemDTO> selectMyInfo();

    /// Rewrites the stored row of the same code, beside the main thread, after the writes given before it. A code
    /// without one changes nothing, and is no failure. During an `ItemBatch` the row is only queued. False when the
    /// file cannot take it now; a row that waits for the file to be free, or to take writes again, is stored later.
    bool updateMyInfo(const VeltraItemDTO* row);

    bool createMyInfo();
    bool insertMyInfo(std::string_view authSeq, int type, int code, int attribute, int count,
                      std::string_view updateTime);

    /// The main thread's connection, which closes when it goes out of scope, or with `closeDB`. While the file
    /// worker has a write of the file queued or under way, it first waits for the worker to end it and hears of its
    /// results, as the next frame would, so that the main thread never meets the lock of this process's own write and
    /// takes it for another's, and reads what that write found: a frame that should not wait for a sync looks at
    /// `isWritingBeside` first, and tries again in a later frame.
    std::optional<Database> openDB();
    /// Whether rows wait for the file to be free, or to take writes again, or are on their way to it.
    bool hasUnstoredRows() const { return !unstoredRows.empty() || !rowsBeingWritten.empty(); }
    /// Runs `job`, a write to the file, on the file worker with a connection of its own, and `done` on the main
    /// thread once it is heard of, with what the job returned and the connection as the job left it. Until then the
    /// main thread neither writes to the file nor looks at it again, so that the two never wait for each other's lock:
    /// the rows changed meanwhile follow the worker's write, its reads wait for it (`openDB`), and a lock that the
    /// process itself holds is never taken for another process's. False, and nothing done, when the file cannot be
    /// opened.
    bool writeBeside(std::function<bool(Database&)> job, std::function<void(bool, const Database&)> done);
    bool isWritingBeside() const { return writesBeside > 0; }
    /// Runs `then` on the main thread once the worker's writes to the file are done: at once if none is under way.
    void afterWritesBeside(std::function<void()> then);
    /// Looks again, with no more than a frame's wait: whether another process holds the file.
    bool isHeld();
    /// As the last look found it, with no wait.
    bool wasHeld() const { return fileState == FileState::Busy; }
    /// The paid purchases that a damaged file still gave. It stays in place, and the game runs on in memory, until
    /// `salvageKept` says that another file holds them; else the next start reads them from it again.
    const std::vector<StorePurchase>& salvagedPurchases() const { return salvaged; }
    /// Sets the damaged file aside and makes a fresh one, which gets the rows that waited.
    void salvageKept();
    /// Another store that writes to the file found it held.
    void noteHeld();
    static void closeDB(std::optional<Database>& connection);

    // The built-in content.
    /// Fills the catalogues, unless they are filled already.
    static void getHardData();
    static void setHardTextData(int type, int id, std::string_view text);
    static std::string HardTextDataChinaCheck(int id);
    static void HardPointDataChinaCheck(const List<VeltraPointItemDTO>* products);
    static void setHardObjectData(int type, int id, std::string_view body);
    static void objectDataArrang();
    static bool petSortAsc(const ObjectDefinition* first, const ObjectDefinition* second);

    // The account table, which the game does not use. An update changes every row.
    bool createAccountTable();
    bool insertAccount(const AccountRow& account);
    /// The last row, or null.
    AccountDTO* selectAccount();
    bool updateAccount(const AccountRow& account);
    bool updateAccount_FreeAmulet(int count);
    bool updateAccount_FreeDAmulet(int count);

    /// Refuses any name but "MyHeroTable" and "AccountTable".
    bool dropTable(std::string_view name);

private:
    friend class ItemBatch;

    enum class FileState {
        Usable,
        Busy,     ///< another process held it for longer than the wait
        Refusing, ///< refused a write for want of room or of the right to write
        Unusable, ///< cannot be opened or used, and neither because it is held nor for want of room or right
        Salvaged, ///< damaged, and holds purchases that no other file holds yet
    };

    void beginBatch();
    void endBatch();
    /// Checks the file, and gives it its default rows when it has none.
    FileState prepareFile();
    /// Sets a damaged file aside and makes a fresh one.
    FileState renewFile();
    /// The default rows of the codes that the table lacks, all of them on a first start; false when it cannot be read.
    bool readMissingRows(Database& database, List<VeltraItemDTO>& missing);
    /// Gives the worker the write of those rows, with the table if it has none, in one transaction, so that the table
    /// never exists without them. False when the file cannot be opened.
    bool addRowsBeside(const List<VeltraItemDTO>& missing);
    void onRowsAdded(bool isAdded, bool wasBusy, bool wasRefused);
    /// Opens a connection for the worker, and gives it `job`; whatever the file's state.
    bool giveToWorker(std::function<bool(Database&)> job, std::function<void(bool, const Database&)> done);
    /// Until the worker's writes to the file are done and heard of, and those that their results give.
    void finishWritesBeside();
    /// Takes the state that a look at the file found.
    void follow(FileState found);
    void giveUpOnFile();
    void waitForFile();
    /// Looks again at a file that was held.
    void recheckFile();
    /// Writes the rows given and those that wait, in one transaction beside the main thread; while the file is held or
    /// refuses writes, only queues them. False when they only wait.
    bool store(const List<VeltraItemDTO>& rows);
    /// Writes every row that waits on the file worker, in one transaction, so that no frame waits for its syncs; a
    /// write under way is followed by one of what waits once it is heard of. False when none can be given.
    bool storeWaitingBeside();
    void onRowsWritten(bool isWritten, bool wasBusy, bool wasRefused);
    void retryHeldFile();
    void refuseWrites();
    void retryRefusingFile();

    int nextRowID = 0;
    FileState fileState = FileState::Usable;
    std::vector<StorePurchase> salvaged;
    int openBatches = 0;
    List<VeltraItemDTO> batchedRows;
    /// The latest copy of each row that the file has not taken yet.
    List<VeltraItemDTO> unstoredRows;
    /// Those that the worker is writing.
    List<VeltraItemDTO> rowsBeingWritten;
    /// The worker's writes to the file that the main thread has not heard the end of.
    int writesBeside = 0;
    /// The last of them that was given to the worker.
    std::uint64_t lastWriteBeside = 0;
    std::vector<std::function<void()>> afterWrites;
    RetryLater storeLater{[this] { retryHeldFile(); }};
    RetryLater storeWhenWritable{[this] { retryRefusingFile(); }, kRefusedRetryPause};
    /// The worker's results outlive a store that a test forgets.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace jolvak
