/*
 * Plays the host's side, a login call and reports of paid packs, against a test server and checks
 * what is sent, credited and kept. The fixture stores the server's address and the device's
 * details, then shows a scene that holds a server layer, and the tests wait on that layer's done
 * flag. A purchase that cannot be sent at once stays in the pending list until the login is
 * answered or a scene with a server layer is shown again.
 */
#include "app/host_requests.h"
#include "engine/platform/settings.h"
#include "net/screens.h"
#include "net/server_loading_layer.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/jolvak_sql.h"
#include "store/pending_purchases.h"
#include "tests/support/loaded_state.h"
#include "tests/support/scripted_host.h"
#include "tests/support/server/test_server.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

namespace {

using namespace jolvak;

class HostEntries : public testing::Test {
protected:
    void SetUp() override {
        engine::settings().setString(setting::kServerUrl, backend.url());
        JolvakSQL::getInstance()->selectMyInfoArray();
        Brisk::_Set_NickName("Player");
        host.sendDeviceInfo();
        showSceneWithServerLayer();
    }

    void TearDown() override { rig::forgetState(); }

    void showSceneWithServerLayer() {
        Scene* scene = Scene::create();
        scene->addChild(ServerLoadingLayer::create(), 0, scene_tag::kServerLayer);
        stage.show(scene);
    }

    bool answered() {
        return stage.runUntil([] { return serverLayer().doneFlag; });
    }

    // The host takes its cipher from the server, so the server must be declared before it.
    rig::Stage stage;
    rig::TestServer backend;
    rig::ScriptedHost host{backend.cipher()};
    HostRequestSender sender;
};

TEST_F(HostEntries, AuthRunsTheLoginChainAndAPurchaseIsCredited) {
    host.callAuth();
    ASSERT_TRUE(answered());
    EXPECT_EQ(backend.requests("Account/Auth").at(0).body["gameVersion"], "1.0");
    EXPECT_EQ(backend.account(host.deviceId).name, "Player");

    host.purchaseComplete("5", "receipt");
    ASSERT_TRUE(answered());
    // An account starts with 10 gold, and pack 5 adds 500.
    EXPECT_EQ(inventory().count(item::Gold), 510);
    EXPECT_THAT(stage.logLines, testing::Not(testing::Contains(testing::HasSubstr("receipt"))));
}

TEST_F(HostEntries, APurchaseIsHeldThroughTheLoginAndThroughASceneThatCannotSend) {
    host.callAuth();
    host.purchaseComplete("1", "during the login");
    EXPECT_TRUE(backend.requests("Shop/PurchaseGold").empty());
    ASSERT_TRUE(answered());
    stage.run(1);
    EXPECT_EQ(backend.requests("Shop/PurchaseGold").size(), 1U);
    EXPECT_EQ(inventory().count(item::Gold), 10 + 20);

    // This scene has no server layer, so the count of requests stays at 1 and pack 2 waits under
    // its item code, 302.
    stage.show(Scene::create());
    host.purchaseComplete("2", "during a run");
    stage.run(1);
    EXPECT_EQ(backend.requests("Shop/PurchaseGold").size(), 1U);
    EXPECT_THAT(PendingPurchases::getInstance().all(), testing::ElementsAre(StorePurchase{302, "during a run"}));

    // A new scene with the layer is enough to send the waiting pack, without another login.
    showSceneWithServerLayer();
    stage.run(1);
    EXPECT_EQ(backend.requests("Shop/PurchaseGold").size(), 2U);
    EXPECT_EQ(inventory().count(item::Gold), 10 + 20 + 50);
    EXPECT_TRUE(PendingPurchases::getInstance().all().empty());
}

TEST_F(HostEntries, AReportNeedsNoInventory) {
    host.callAuth();
    ASSERT_TRUE(answered());
    inventory().clear();
    host.purchaseComplete("1", "receipt");
    ASSERT_TRUE(answered());
    // Read from the server's account, since the local inventory was emptied before the report.
    EXPECT_EQ(backend.account(host.deviceId).count(item::Gold), 10 + 20);
}

} // namespace
