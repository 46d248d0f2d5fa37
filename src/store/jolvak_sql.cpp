#include "store/jolvak_sql.h"

#include "engine/base/log.h"
#include "engine/platform/file_worker.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "state/items/inventory.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/content/tables.h"
#include "store/database.h"
#include "store/store_notices.h"

#include <algorithm>
#include <set>

namespace jolvak {
namespace {

std::unique_ptr<JolvakSQL> instance;

std::filesystem::path databaseFile() {
    return engine::files::writableDirectory() / JolvakSQL::kFileName;
}

std::optional<Database> openFile() {
    if (engine::files::writableDirectory().empty()) {
        engine::log::error("Can't open database: there is no writable directory");
        return std::nullopt;
    }
    return Database::open(databaseFile(), JolvakSQL::kLockWait);
}

/// The file and the journal of a transaction that it may have left, under the name that `setAside` gave the file.
std::optional<std::filesystem::path> setAside() {
    const auto aside = engine::files::setAside(databaseFile());
    std::error_code ignored;
    if (aside && std::filesystem::exists(databaseFile().string() + "-journal", ignored))
        std::filesystem::rename(databaseFile().string() + "-journal", aside->string() + "-journal", ignored);
    return aside;
}

std::string defaultAuthID() {
    return engine::settings().getString(setting::kDefaultAuthID, "9274");
}

VeltraItemDTO* makeRow(std::string_view authSeq, int type, int code, int attribute, int count,
                       std::string_view updateTime) {
    VeltraItemDTO* row = VeltraItemDTO::create();
    row->strAuthSeq = authSeq;
    row->nItemType = type;
    row->nItemID = code;
    row->nItemAttr = attribute;
    row->nItemCount = count;
    row->strUpdateTime = updateTime;
    return row;
}

List<VeltraItemDTO> defaultRows() {
    const std::string authID = defaultAuthID();
    List<VeltraItemDTO> rows;
    for (const auto& [type, codes, count, attribute] : tables::startingRows()) {
        for (int code = codes.first; code <= codes.last; ++code)
            rows.emplace_back(makeRow(authID, type, code, attribute, count, "0"));
    }
    return rows;
}

bool createTable(Database& database) {
    return database.execute("CREATE TABLE IF NOT EXISTS MyHeroTable ( uId INTEGER, strAuthSeq TEXT, nItemType INTEGER, "
                            "nItemID INTEGER, nItemAttr INTEGER, nItemCount INTEGER, strUpdateTime TEXT);");
}

/// What a row's update writes, in plain values that the file worker can hold.
struct RowValues {
    std::string authSeq;
    int type = 0;
    int code = 0;
    int attribute = 0;
    int count = 0;
    std::string updateTime;
};

RowValues valuesOf(const VeltraItemDTO& row) {
    return {row.strAuthSeq, row.nItemType, row.nItemID, row.nItemAttr, row.nItemCount, row.strUpdateTime};
}

bool insertRow(Database& database, int rowID, const RowValues& row) {
    return database.execute("INSERT INTO MyHeroTable VALUES (?, ?, ?, ?, ?, ?, ?);",
                            {rowID, row.authSeq, row.type, row.code, row.attribute, row.count, row.updateTime});
}

bool updateRow(Database& database, const RowValues& row) {
    return database.execute("UPDATE MyHeroTable SET strAuthSeq = ?, nItemType = ?, nItemAttr = ?, nItemCount = ?, "
                            "strUpdateTime = ? WHERE nItemID = ?;",
                            {row.authSeq, row.type, row.attribute, row.count, row.updateTime, row.code});
}

std::vector<RowValues> valuesOf(const List<VeltraItemDTO>& rows) {
    std::vector<RowValues> values;
    for (const VeltraItemDTO* row : rows)
        values.push_back(valuesOf(*row));
    return values;
}

bool updateRows(Database& database, const std::vector<RowValues>& rows) {
    return database.transaction(
        [&] { return std::ranges::all_of(rows, [&](const RowValues& row) { return updateRow(database, row); }); });
}

bool hasCode(const List<VeltraItemDTO>& rows, int code) {
    return std::ranges::any_of(rows, [&](const VeltraItemDTO* row) { return row->nItemID == code; });
}

bool readRows(Database& database, List<VeltraItemDTO>& rows) {
    engine::log::debug("selectMyHeroListArray sqlite3_step");
    return database.query("SELECT * FROM MyHeroTable ORDER BY uId ASC;", [&](Database::Row row) {
        rows.emplace_back(
            makeRow(row.text(1), row.integer(2), row.integer(3), row.integer(4), row.integer(5), row.text(6)));
        engine::log::debug("selectMyHeroListArray sqlite3_step end");
    });
}

enum class Check { Intact, Busy, Damaged, Failed };

Check check(Database& database) {
    std::string verdict;
    if (!database.query("PRAGMA quick_check(1);", [&](Database::Row row) { verdict = row.text(0); }))
        return database.wasBusy() ? Check::Busy : database.wasDamaged() ? Check::Damaged : Check::Failed;
    if (verdict == "ok")
        return Check::Intact;
    engine::log::error("Local store: {}", verdict);
    return Check::Damaged;
}

} // namespace

JolvakSQL* JolvakSQL::getInstance() {
    if (!instance)
        instance = std::make_unique<JolvakSQL>();
    return instance.get();
}

void JolvakSQL::reset() {
    // As a normal end does: the worker's writes are done and heard of, and so are those that their results give, such
    // as the rows changed during a write.
    while (!engine::fileWorker().isIdle()) {
        engine::fileWorker().waitUntilDone();
        engine::fileWorker().deliver();
    }
    instance.reset();
    store_notices::reset();
}

JolvakSQL::JolvakSQL() {
    engine::log::debug("경로 : {}", databaseFile().string());
    checkTable();
}

std::optional<Database> JolvakSQL::openDB() {
    // What the worker's write found, a table refused or a file held, decides how a read that fails is taken.
    finishWritesBeside();
    if (fileState == FileState::Unusable || fileState == FileState::Salvaged)
        return std::nullopt;
    return openFile();
}

void JolvakSQL::finishWritesBeside() {
    // Its results are heard of here, in their order, as in the next frame; one may give a write that follows.
    while (writesBeside > 0) {
        engine::fileWorker().waitFor(lastWriteBeside);
        engine::fileWorker().deliver();
    }
}

void JolvakSQL::closeDB(std::optional<Database>& connection) {
    connection.reset();
}

void JolvakSQL::checkTable() {
    follow(prepareFile());
}

void JolvakSQL::follow(FileState found) {
    switch (found) {
    case FileState::Usable: fileState = FileState::Usable; break;
    case FileState::Busy: waitForFile(); break;
    case FileState::Refusing: refuseWrites(); break;
    case FileState::Unusable: giveUpOnFile(); break;
    case FileState::Salvaged: fileState = FileState::Salvaged; break;
    }
}

JolvakSQL::FileState JolvakSQL::prepareFile() {
    auto database = openFile();
    if (!database)
        return FileState::Unusable;
    switch (check(*database)) {
    case Check::Intact: break;
    case Check::Busy: return FileState::Busy;
    case Check::Damaged:
        // What it still holds of the paid purchases is taken before it is set aside, and kept elsewhere first.
        salvaged = purchase_table::readWhatRemains(*database);
        database.reset();
        if (salvaged.empty())
            return renewFile();
        engine::log::error("Local store: {} purchases that await the server are read from the damaged file; it stays "
                           "until they are kept elsewhere",
                           salvaged.size());
        return FileState::Salvaged;
    case Check::Failed: return FileState::Unusable;
    }
    List<VeltraItemDTO> missing;
    if (!readMissingRows(*database, missing))
        return database->wasBusy()      ? FileState::Busy
               : database->wasRefused() ? FileState::Refusing
                                        : FileState::Unusable;
    database.reset();
    return missing.empty() || addRowsBeside(missing) ? FileState::Usable : FileState::Unusable;
}

JolvakSQL::FileState JolvakSQL::renewFile() {
    const auto aside = setAside();
    if (!aside) {
        engine::log::error("{} is damaged and cannot be set aside", databaseFile().string());
        return FileState::Unusable;
    }
    engine::log::error("{} is damaged; it is kept as {}, and the store starts afresh", databaseFile().string(),
                       aside->string());
    store_notices::raise(StoreNotice::Renewed);
    auto database = openFile();
    List<VeltraItemDTO> missing;
    if (!database || !readMissingRows(*database, missing))
        return FileState::Unusable;
    database.reset();
    return addRowsBeside(missing) ? FileState::Usable : FileState::Unusable;
}

bool JolvakSQL::readMissingRows(Database& database, List<VeltraItemDTO>& missing) {
    bool hasTable = false;
    if (!database.query("SELECT `name` FROM `sqlite_master` WHERE type='table' AND name='MyHeroTable';",
                        [&](Database::Row) { hasTable = true; }))
        return false;
    std::set<int> storedCodes;
    int lastRowID = -1;
    if (hasTable && !database.query("SELECT nItemID, uId FROM MyHeroTable;", [&](Database::Row row) {
            storedCodes.insert(row.integer(0));
            lastRowID = std::max(lastRowID, row.integer(1));
        }))
        return false;

    // A row that the table lacks could never be stored, and its item would read as none.
    if (storedCodes.empty())
        Brisk::_Set_AuthID(defaultAuthID());
    missing = defaultRows();
    std::erase_if(missing, [&](const VeltraItemDTO* row) { return storedCodes.contains(row->nItemID); });
    nextRowID = lastRowID + 1;
    return true;
}

bool JolvakSQL::addRowsBeside(const List<VeltraItemDTO>& missing) {
    auto values = std::make_shared<std::vector<std::pair<int, RowValues>>>();
    for (const VeltraItemDTO* row : missing)
        values->emplace_back(nextRowID++, valuesOf(*row));
    // Whatever the state that the look is about to take: a fresh file is still being set up.
    return giveToWorker(
        [values](Database& database) {
            const auto insert = [&](const std::pair<int, RowValues>& row) {
                return insertRow(database, row.first, row.second);
            };
            return database.transaction([&] { return createTable(database) && std::ranges::all_of(*values, insert); });
        },
        [this, alive = std::weak_ptr<bool>(alive)](bool isAdded, const Database& database) {
            if (alive.lock())
                onRowsAdded(isAdded, database.wasBusy(), database.wasRefused());
        });
}

void JolvakSQL::onRowsAdded(bool isAdded, bool wasBusy, bool wasRefused) {
    // The next look finds the rows that are still missing, and gives them again.
    if (isAdded)
        return;
    if (wasBusy)
        waitForFile();
    else if (wasRefused)
        refuseWrites();
    else
        giveUpOnFile();
}

void JolvakSQL::salvageKept() {
    if (fileState != FileState::Salvaged)
        return;
    salvaged.clear();
    follow(renewFile());
    if (fileState == FileState::Usable)
        storeWaitingBeside();
}

void JolvakSQL::giveUpOnFile() {
    unstoredRows.clear();
    if (std::exchange(fileState, FileState::Unusable) != FileState::Unusable)
        engine::log::error("{} cannot be used and is left as it is; nothing is stored until the next start",
                           databaseFile().string());
}

void JolvakSQL::waitForFile() {
    if (std::exchange(fileState, FileState::Busy) != FileState::Busy)
        engine::log::error("{} is held by another process; the game goes on in memory and stores its changes once "
                           "the file is free",
                           databaseFile().string());
    storeLater.ask();
}

void JolvakSQL::noteHeld() {
    waitForFile();
}

bool JolvakSQL::isHeld() {
    recheckFile();
    return fileState == FileState::Busy;
}

void JolvakSQL::recheckFile() {
    // While the worker writes, the lock that a look would meet may be its own.
    if (fileState == FileState::Busy && writesBeside == 0)
        follow(prepareFile());
}

List<VeltraItemDTO> JolvakSQL::selectMyInfoArray() {
    engine::log::debug("selectMyHeroListArray ");
    recheckFile();
    List<VeltraItemDTO> rows;
    bool isRead = false;
    // A file that the look has just found held is not waited for a second time in the same frame. One that the worker
    // writes is waited for: its lock is this process's own, and the rows read are then those that it stored.
    if (auto database = fileState == FileState::Busy ? std::nullopt : openDB()) {
        isRead = readRows(*database, rows);
        // A file that refuses writes may lack its table until it has room to make it.
        if (!isRead && database->wasBusy())
            waitForFile();
        else if (!isRead && fileState != FileState::Refusing)
            giveUpOnFile();
    }
    if (!isRead)
        rows = defaultRows();
    for (VeltraItemDTO* row : rows)
        inventory().add(row);
    engine::log::debug("selectMyHeroListArray end");

    getHardData();
    return rows;
}

List<VeltraItemDTO> JolvakSQL::selectMyInfo() {
    engine::log::debug("selectMyHeroData ");
    engine::log::debug("selectMyHeroData end");
    return {};
}

bool JolvakSQL::createMyInfo() {
    auto database = openDB();
    return database && createTable(*database);
}

bool JolvakSQL::insertMyInfo(std::string_view authSeq, int type, int code, int attribute, int count,
                             std::string_view updateTime) {
    const int rowID = nextRowID++;
    auto database = openDB();
    return database &&
           insertRow(*database, rowID, valuesOf(*makeRow(authSeq, type, code, attribute, count, updateTime)));
}

bool JolvakSQL::updateMyInfo(const VeltraItemDTO* row) {
    if (!row || fileState == FileState::Unusable)
        return false;
    if (openBatches > 0) {
        batchedRows.emplace_back(VeltraItemDTO::create(row));
        return true;
    }
    return store({VeltraItemDTO::create(row)});
}

void JolvakSQL::beginBatch() {
    ++openBatches;
}

void JolvakSQL::endBatch() {
    if (--openBatches > 0 || batchedRows.empty())
        return;
    store(std::exchange(batchedRows, {}));
}

bool JolvakSQL::store(const List<VeltraItemDTO>& rows) {
    if (fileState == FileState::Unusable)
        return false;
    for (VeltraItemDTO* row : rows) {
        std::erase_if(unstoredRows, [&](const VeltraItemDTO* waiting) { return waiting->nItemID == row->nItemID; });
        unstoredRows.emplace_back(row);
    }
    // While the file is held or refuses writes, only the timers look again, so that no frame waits more than once.
    if (fileState == FileState::Busy) {
        storeLater.ask();
        return false;
    }
    if (fileState == FileState::Refusing) {
        storeWhenWritable.ask();
        return false;
    }
    // The rows wait for the fresh file.
    if (fileState == FileState::Salvaged)
        return false;
    // A write's syncs would hold up the frame: the worker writes them, or the rows follow its write under way.
    return storeWaitingBeside();
}

void JolvakSQL::retryHeldFile() {
    if (fileState != FileState::Busy && unstoredRows.empty())
        return;
    // The worker's write ends by storing what waits, and the file is looked at again after it.
    if (writesBeside > 0) {
        storeLater.ask();
        return;
    }
    recheckFile();
    if (fileState == FileState::Usable)
        storeWaitingBeside();
}

bool JolvakSQL::writeBeside(std::function<bool(Database&)> job, std::function<void(bool, const Database&)> done) {
    if (fileState == FileState::Unusable || fileState == FileState::Salvaged)
        return false;
    return giveToWorker(std::move(job), std::move(done));
}

bool JolvakSQL::giveToWorker(std::function<bool(Database&)> job, std::function<void(bool, const Database&)> done) {
    auto opened = openFile();
    if (!opened)
        return false;
    // The worker has the connection to itself until the result is heard of.
    auto connection = std::make_shared<Database>(std::move(*opened));
    ++writesBeside;
    auto finished = [this, alive = std::weak_ptr<bool>(alive), connection, done = std::move(done)](bool isWritten) {
        // A store forgotten meanwhile has nothing that waited for the write.
        const bool isAlive = alive.lock() != nullptr;
        if (isAlive)
            --writesBeside;
        if (isWritten)
            store_notices::overcome(StoreNotice::NotWritable);
        done(isWritten, *connection);
        if (!isAlive || writesBeside > 0)
            return;
        // What waited for the worker, in the order that it asked.
        for (const auto& then : std::exchange(afterWrites, {}))
            then();
        if (fileState == FileState::Usable)
            storeWaitingBeside();
    };
    lastWriteBeside =
        engine::fileWorker().run([connection, job = std::move(job)] { return job(*connection); }, std::move(finished));
    return true;
}

void JolvakSQL::afterWritesBeside(std::function<void()> then) {
    if (writesBeside == 0)
        then();
    else
        afterWrites.push_back(std::move(then));
}

bool JolvakSQL::storeWaitingBeside() {
    // A write under way is followed by one of what waits then.
    if (writesBeside > 0 || unstoredRows.empty())
        return true;
    auto values = std::make_shared<const std::vector<RowValues>>(valuesOf(unstoredRows));
    const bool isGiven =
        writeBeside([values](Database& database) { return updateRows(database, *values); },
                    [this, alive = std::weak_ptr<bool>(alive)](bool isWritten, const Database& database) {
                        if (alive.lock())
                            onRowsWritten(isWritten, database.wasBusy(), database.wasRefused());
                    });
    if (isGiven)
        rowsBeingWritten = std::exchange(unstoredRows, {});
    return isGiven;
}

void JolvakSQL::onRowsWritten(bool isWritten, bool wasBusy, bool wasRefused) {
    List<VeltraItemDTO> written = std::exchange(rowsBeingWritten, {});
    if (isWritten)
        return;
    if (!wasBusy && !wasRefused) {
        // As on the main thread: the same rows would only fail again.
        store_notices::raise(StoreNotice::NotWritable);
        return;
    }
    // Before those changed since, which keep their newer values.
    std::erase_if(written, [&](const VeltraItemDTO* row) { return hasCode(unstoredRows, row->nItemID); });
    for (VeltraItemDTO* row : unstoredRows)
        written.emplace_back(row);
    unstoredRows = std::move(written);
    if (wasBusy)
        waitForFile();
    else
        refuseWrites();
}

void JolvakSQL::refuseWrites() {
    if (std::exchange(fileState, FileState::Refusing) != FileState::Refusing)
        engine::log::error("{} takes no writes; the game goes on in memory and stores its changes once it does",
                           databaseFile().string());
    // Each refusal: the notices' rule tells it once for as long as it lasts.
    store_notices::raise(StoreNotice::NotWritable);
    storeWhenWritable.ask();
}

void JolvakSQL::retryRefusingFile() {
    if (fileState != FileState::Refusing)
        return;
    if (writesBeside > 0) {
        storeWhenWritable.ask();
        return;
    }
    // The rows that it may lack come first; a write that is refused again puts it back.
    follow(prepareFile());
    if (fileState == FileState::Usable)
        storeWaitingBeside();
}

bool JolvakSQL::dropTable(std::string_view name) {
    // A table's name cannot be a bound parameter, so it never reaches a statement.
    const char* sql = name == "MyHeroTable"    ? "DROP TABLE MyHeroTable;"
                      : name == "AccountTable" ? "DROP TABLE AccountTable;"
                                               : nullptr;
    if (!sql) {
        engine::log::error("Local store: it has no table \"{}\"", name);
        return false;
    }
    auto database = openDB();
    return database && database->execute(sql);
}

} // namespace jolvak
