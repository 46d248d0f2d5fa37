// Runs played while the data folder takes no writes: what the server charges and what becomes of the result.
#include "lobby/main_ui_layer.h"
#include "tests/support/run_game.h"
#include "tests/support/small_disk.h"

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

class FullDataFolder : public testing::Test {
protected:
    void SetUp() override {
        game.login({{item::SingleCharms, 5}, {item::Coins, 0}});
        disk.emplace(game.dataFolder());
        if (!disk->isMounted())
            GTEST_SKIP() << disk->whyNot;
        game.restart();
    }

    /// From the run's set-up, as the player does, to the result and back to the lobby.
    void playARun() {
        game.pressPicture("main_ui_btn_ready_01.png");
        game.tap(game.findPicture("shop_ui_map_btn_start_01.png"));
        game.await("the run", [&] { return game.isInRun(); });
        game.bot.alwaysAim(JumpCheck::Miss);
        game.bot.playToResult();
        game.bot.confirmResult();
        game.await("the lobby", [&] { return game.isInLobby(); });
        game.settle();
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
        const server::Account before = game.account();
        playARun();
        EXPECT_EQ(game.account().count(item::SingleCharms), before.count(item::SingleCharms) - 1);
        EXPECT_EQ(game.account().results, before.results + 1);
    }
    expectNoCodeSentForTwoBodies();
}

} // namespace
} // namespace jolvak
