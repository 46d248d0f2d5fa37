#include "store/jolvak_sql.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "state/brisk.h"
#include "state/inventory.h"
#include "state/setting_keys.h"
#include "store/content/tables.h"
#include "store/database.h"

#include <algorithm>

namespace jolvak {
namespace {

std::unique_ptr<JolvakSQL> instance;

std::filesystem::path databaseFile() {
    return engine::files::writableDirectory() / JolvakSQL::kFileName;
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

bool insertRow(Database& database, int rowID, const VeltraItemDTO& row) {
    return database.execute(
        "INSERT INTO MyHeroTable VALUES (?, ?, ?, ?, ?, ?, ?);",
        {rowID, row.strAuthSeq, row.nItemType, row.nItemID, row.nItemAttr, row.nItemCount, row.strUpdateTime});
}

bool updateRow(Database& database, const VeltraItemDTO& row) {
    return database.execute(
        "UPDATE MyHeroTable SET strAuthSeq = ?, nItemType = ?, nItemAttr = ?, nItemCount = ?, "
        "strUpdateTime = ? WHERE nItemID = ?;",
        {row.strAuthSeq, row.nItemType, row.nItemAttr, row.nItemCount, row.strUpdateTime, row.nItemID});
}

bool readRows(Database& database, List<VeltraItemDTO>& rows) {
    engine::log::debug("selectMyHeroListArray sqlite3_step");
    return database.query("SELECT * FROM MyHeroTable ORDER BY uId ASC;", [&](Database::Row row) {
        rows.emplace_back(
            makeRow(row.text(1), row.integer(2), row.integer(3), row.integer(4), row.integer(5), row.text(6)));
        engine::log::debug("selectMyHeroListArray sqlite3_step end");
    });
}

bool isIntact(Database& database) {
    std::string verdict;
    if (!database.query("PRAGMA quick_check(1);", [&](Database::Row row) { verdict = row.text(0); }))
        return false;
    if (verdict != "ok")
        engine::log::error("Local store: {}", verdict);
    return verdict == "ok";
}

} // namespace

JolvakSQL* JolvakSQL::getInstance() {
    if (!instance)
        instance = std::make_unique<JolvakSQL>();
    return instance.get();
}

void JolvakSQL::reset() {
    instance.reset();
}

JolvakSQL::JolvakSQL() {
    engine::log::debug("경로 : {}", databaseFile().string());
    checkTable();
}

std::optional<Database> JolvakSQL::openDB() const {
    if (!isFileUsable)
        return std::nullopt;
    if (engine::files::writableDirectory().empty()) {
        engine::log::error("Can't open database: there is no writable directory");
        return std::nullopt;
    }
    return Database::open(databaseFile());
}

void JolvakSQL::closeDB(std::optional<Database>& connection) {
    connection.reset();
}

void JolvakSQL::checkTable() {
    auto database = openDB();
    bool hasTable = false;
    const bool isReadable =
        database && isIntact(*database) &&
        database->query("SELECT `name` FROM `sqlite_master` WHERE type='table' AND name='MyHeroTable';",
                        [&](Database::Row) { hasTable = true; });
    if (!isReadable || (!hasTable && !seed(*database)))
        giveUpOnFile();
}

bool JolvakSQL::seed(Database& database) {
    Brisk::_Set_AuthID(defaultAuthID());
    nextRowID = 0;
    const auto insert = [&](const VeltraItemDTO* row) { return insertRow(database, nextRowID++, *row); };
    // Later starts look only for the table, so it must never exist without its rows.
    return database.transaction([&] { return createTable(database) && std::ranges::all_of(defaultRows(), insert); });
}

void JolvakSQL::giveUpOnFile() {
    if (std::exchange(isFileUsable, false))
        engine::log::error("{} cannot be used and is left as it is; nothing is stored until the next start",
                           databaseFile().string());
}

List<VeltraItemDTO> JolvakSQL::selectMyInfoArray() {
    engine::log::debug("selectMyHeroListArray ");
    List<VeltraItemDTO> rows;
    if (auto database = openDB(); !database || !readRows(*database, rows)) {
        giveUpOnFile();
        rows = defaultRows();
    }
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
    return database && insertRow(*database, rowID, *makeRow(authSeq, type, code, attribute, count, updateTime));
}

bool JolvakSQL::updateMyInfo(const VeltraItemDTO* row) {
    if (!row || !isFileUsable)
        return false;
    if (openBatches > 0) {
        batchedRows.emplace_back(VeltraItemDTO::create(row));
        return true;
    }
    auto database = openDB();
    return database && updateRow(*database, *row);
}

void JolvakSQL::beginBatch() {
    ++openBatches;
}

void JolvakSQL::endBatch() {
    if (--openBatches > 0 || batchedRows.empty())
        return;
    const List<VeltraItemDTO> rows = std::exchange(batchedRows, {});
    if (auto database = openDB()) {
        const auto update = [&](const VeltraItemDTO* row) { return updateRow(*database, *row); };
        database->transaction([&] { return std::ranges::all_of(rows, update); });
    }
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
