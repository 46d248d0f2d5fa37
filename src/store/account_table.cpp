// The account-table operations of `JolvakSQL`.
#include "engine/base/log.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "store/legacy_records.h"

#include <cstdio>

namespace jolvak {
namespace {

Database::Parameters columnsOf(const AccountRow& row) {
    return {row.PK_Idx,          row.TokenName,      row.AccountGuest,     row.AccountName,
            int{row.isInvited},  int{row.isMassage}, int{row.isUse},       row.CreateDateTime,
            row.ModifyDateTime,  row.DefaultCoin,    row.PurchasedGold,    row.FreeGold,
            row.PurchasedAmulet, row.FreeAmulet,     row.PurchasedDAmulet, row.FreeDAmulet};
}

AccountRow readAccount(Database::Row row) {
    return {row.integer(0),      row.text(1),         row.text(2),         row.text(3),
            row.integer(4) != 0, row.integer(5) != 0, row.integer(6) != 0, row.text(7),
            row.text(8),         row.integer(9),      row.integer(10),     row.integer(11),
            row.integer(12),     row.integer(13),     row.integer(14),     row.integer(15)};
}

bool execute(std::optional<Database> database, const char* sql, const Database::Parameters& parameters = {}) {
    return database && database->execute(sql, parameters);
}

} // namespace

bool JolvakSQL::createAccountTable() {
    const bool isDone = execute(
        openDB(), "CREATE TABLE IF NOT EXISTS AccountTable (PK_Idx INTEGER, TokenName TEXT, AccountGuest TEXT, "
                  "AccountName TEXT, isInvited INTEGER, isMassage INTEGER, isUse INTEGER, CreateDateTime TEXT, "
                  "ModifyDateTime TEXT, DefaultCoin INTEGER, PurchasedGold INTEGER, FreeGold INTEGER, "
                  "PurchasedAmulet INTEGER, FreeAmulet INTEGER, PurchasedDAmulet INTEGER, FreeDAmulet INTEGER);");
    engine::log::debug("createAccountTable:{:d}", isDone);
    return isDone;
}

bool JolvakSQL::insertAccount(const AccountRow& account) {
    std::puts("Creating insertAccount Statement");
    std::puts("Stepping insertAccount Statement");
    const bool isDone =
        execute(openDB(), "INSERT INTO AccountTable VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                columnsOf(account));
    if (!isDone)
        std::puts("Didn't insertAccount!");
    engine::log::debug("insertAccount:{:d}", isDone);
    return isDone;
}

AccountDTO* JolvakSQL::selectAccount() {
    AccountDTO* last = nullptr;
    if (auto database = openDB())
        database->query("SELECT * FROM AccountTable;",
                        [&](Database::Row row) { last = AccountDTO::create(readAccount(row)); });
    return last;
}

bool JolvakSQL::updateAccount(const AccountRow& account) {
    return execute(openDB(),
                   "UPDATE AccountTable SET PK_Idx = ?, TokenName = ?, AccountGuest = ?, AccountName = ?, "
                   "isInvited = ?, isMassage = ?, isUse = ?, CreateDateTime = ?, ModifyDateTime = ?, DefaultCoin = ?, "
                   "PurchasedGold = ?, FreeGold = ?, PurchasedAmulet = ?, FreeAmulet = ?, PurchasedDAmulet = ?, "
                   "FreeDAmulet = ?;",
                   columnsOf(account));
}

bool JolvakSQL::updateAccount_FreeAmulet(int count) {
    return execute(openDB(), "UPDATE AccountTable SET FreeAmulet = ?;", {count});
}

bool JolvakSQL::updateAccount_FreeDAmulet(int count) {
    return execute(openDB(), "UPDATE AccountTable SET FreeDAmulet = ?;", {count});
}

} // namespace jolvak
