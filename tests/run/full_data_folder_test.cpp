// Runs played while the data folder takes no writes: what the server charges and what becomes of the result.
#include "lobby/main_ui_layer.h"
#include "store/jolvak_sql.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>
#include <json/writer.h>

#include <map>

namespace jolvak {
namespace {

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

constexpr std::string_view kStartButton = "shop_ui_map_btn_start_01.png";
constexpr std::string_view kNotWritable = "游戏记录暂时无法保存";
constexpr std::string_view kCannotStart = "暂时无法购买或开始游戏";

class FullDataFolder : public testing::Test {
protected:
    void SetUp() override {
        game.login({{item::SingleCharms, 9}, {item::Coins, 0}});
        disk.emplace(game.dataFolder());
        if (!disk->isMounted())
            GTEST_SKIP() << disk->whyNot;
        game.restart();
    }

    /// In the run's set-up, which is opened first when it is not.
    void tapStart() {
        if (!game.findPicture(kStartButton))
            game.pressPicture("main_ui_btn_ready_01.png");
        game.tap(game.findPicture(kStartButton));
    }

    /// From the lobby, as the player does, to the result and back to the lobby.
    void playARun() {
        tapStart();
        game.await("the run", [&] { return game.isInRun(); });
        game.bot.alwaysAim(JumpCheck::Miss);
        game.bot.playToResult();
        game.bot.confirmResult();
        game.await("the lobby", [&] { return game.isInLobby(); });
        game.settle();
    }

    /// Whether the lobby shows the notice within the time in which the lobby tells what the store has to tell; it is
    /// then closed.
    bool tells(std::string_view text) {
        const bool isShown = game.runUntil([&] { return game.findText(text) != nullptr; }, 2);
        if (isShown)
            game.pressText("确 认");
        return isShown;
    }

    /// Each request code that the server received names one body.
    void expectNoCodeSentForTwoBodies() const {
        std::map<std::string, std::string> bodies;
        for (const rig::TestServer::Request& request : game.backend.requests()) {
            const std::string code = request.body["requestCode"].asString();
            const auto [known, isNew] = bodies.try_emplace(code, compact(request.body));
            EXPECT_TRUE(isNew || known->second == compact(request.body)) << code << " sent for " << request.path;
        }
    }

    rig::RunGame game;
    std::optional<rig::SmallDisk> disk;
};

TEST_F(FullDataFolder, EachLaunchsRunCostsItsCharmAndItsResultIsTaken) {
    disk->fill();
    for (int launch = 0; launch < 3; ++launch) {
        SCOPED_TRACE(launch);
        game.restart();
        // At the first write that fails: in the login's, or else in the run's own records, which only the device
        // keeps.
        int told = tells(kNotWritable);
        for (int run = 0; run < 2; ++run) {
            const server::Account before = game.account();
            playARun();
            EXPECT_EQ(game.account().count(item::SingleCharms), before.count(item::SingleCharms) - 1);
            EXPECT_EQ(game.account().results, before.results + 1);
            told += tells(kNotWritable);
        }
        EXPECT_EQ(told, 1) << "once in a launch";
    }
    expectNoCodeSentForTwoBodies();
}

TEST_F(FullDataFolder, TheRunsRecordsThatOnlyTheDeviceKeepsAreStoredOnceItHasRoom) {
    const int runsBefore = game.count(item::TotalSinglePlayCount);
    disk->fill();
    game.restart();
    playARun();
    EXPECT_TRUE(tells(kNotWritable));
    disk->makeRoom();
    game.run(JolvakSQL::kRefusedRetryPause + 0.1f);
    game.restart();
    EXPECT_EQ(game.count(item::TotalSinglePlayCount), runsBefore + 1);
    EXPECT_GT(game.count(item::TotalMissCount), 0);
}

TEST_F(FullDataFolder, AReadOnlyOneStartsNoRunAndSaysWhyInOneNotice) {
    const server::Account before = game.account();
    disk->setReadOnly(true);
    game.restart();
    EXPECT_TRUE(tells(kNotWritable));
    tapStart();
    game.settle();
    EXPECT_FALSE(game.isInRun());
    EXPECT_TRUE(tells(kCannotStart));
    EXPECT_TRUE(game.backend.requests("Game/GameStart2").empty());
    EXPECT_EQ(game.account().count(item::SingleCharms), before.count(item::SingleCharms));

    // Once it takes writes again, the next tap starts the run.
    disk->setReadOnly(false);
    playARun();
    EXPECT_EQ(game.account().count(item::SingleCharms), before.count(item::SingleCharms) - 1);
    expectNoCodeSentForTwoBodies();
}

} // namespace
} // namespace jolvak
