// The local store: mirrors the inventory in an SQLite file, and loads it and the built-in content at start-up.
#pragma once

#include "state/containers.h"
#include "state/records/content.h"
#include "state/records/definitions.h"
#include "state/records/item.h"

#include <optional>
#include <string>
#include <string_view>

namespace jolvak {

class Database;
struct AccountDTO;
struct AccountRow;

/// No connection stays open between operations. A failure is logged and gives false.
class JolvakSQL {
public:
    static constexpr const char* kFileName = "jolvak.sql";

    /// The first call runs `checkTable`.
    static JolvakSQL* getInstance();
    /// Forgets the object, as the end of the process does. The file stays.
    static void reset();

    JolvakSQL();

    /// On the first start, creates the table with its default rows. A file that cannot be read is left alone from
    /// then on, and the game runs on the default rows in memory.
    void checkTable();

    /// Appends every row to the inventory, then builds the content.
    List<VeltraItemDTO> selectMyInfoArray();
    List<VeltraItemDTO> selectMyInfo();

    /// Rewrites the stored row of the same code. A code without one changes nothing, and is no failure.
    /// During an `ItemBatch` the row is only queued.
    bool updateMyInfo(const VeltraItemDTO* row);

    bool createMyInfo();
    bool insertMyInfo(std::string_view authSeq, int type, int code, int attribute, int count,
                      std::string_view updateTime);

    /// The connection closes when it goes out of scope, or with `closeDB`.
    std::optional<Database> openDB() const;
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

    void beginBatch();
    void endBatch();
    bool seed(Database& database);
    void giveUpOnFile();

    int nextRowID = 0;
    bool isFileUsable = true;
    int openBatches = 0;
    List<VeltraItemDTO> batchedRows;
};

} // namespace jolvak
