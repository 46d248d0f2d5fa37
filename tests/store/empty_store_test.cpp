// A store file whose table has lost its rows, met as a player meets it: at the next launch.
#include "state/items/inventory.h"
#include "store/database.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

TEST(EmptyStore, GetsItsStartingRowsAndTheLoginChainsBalances) {
    rig::Game game;
    game.login({{item::Coins, 4321}, {item::Gold, 77}, {item::SingleCharms, 3}, {1003, 2}});
    game.quit();
    Database::open(game.dataFolder() / "jolvak.sql").value().execute("DELETE FROM MyHeroTable;");

    game.enterLobby();
    EXPECT_TRUE(game.findText("4,321") && game.findText("77"));
    game.quit();
    Database stored = Database::open(game.dataFolder() / "jolvak.sql").value();
    std::string counts;
    stored.query("SELECT group_concat(nItemID || '=' || nItemCount, ' ') FROM MyHeroTable "
                 "WHERE nItemID IN (200, 300, 400, 1003) ORDER BY nItemID",
                 [&](Database::Row row) { counts = row.text(0); });
    EXPECT_EQ(counts, "200=4321 300=77 400=3 1003=2");
    int rows = 0;
    stored.query("SELECT count(*) FROM MyHeroTable", [&](Database::Row row) { rows = row.integer(0); });
    EXPECT_EQ(rows, 185);
}

} // namespace
} // namespace jolvak
