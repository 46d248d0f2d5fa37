#include "tests/support/stages/client_stage.h"

#include "app/host_requests.h"
#include "engine/platform/settings.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/jolvak_sql.h"
#include "tests/support/loaded_state.h"
#include "ui/sound_play.h"

using namespace jolvak;

namespace rig {

ClientStage::ClientStage() {
    forgetState();
    SoundPlayClass::reset();
    JolvakSQL::getInstance()->selectMyInfoArray();
    engine::settings().setString(setting::kServerUrl, backend.url());
    Brisk::_Set_DeviceUid(host.deviceId);
    Brisk::_Set_NickName("Player");

    loadSheets({"SystemPopUp", "NewMainUi", "FontMainTopCharmCountNumber"});
    add(lobby.get(), 0, scene_tag::kLobby);
    layer = add(ServerLoadingLayer::create(), 0, scene_tag::kServerLayer);
}

ClientStage::~ClientStage() {
    backend.releaseLateReplies();
    testing::Mock::VerifyAndClear(lobby.get());
    forgetState();
}

void ClientStage::logIn(const std::map<int, int>& items) {
    backend.seed(host.deviceId, items);
    send(Request::Auth, authMembers());
    EXPECT_TRUE(layer->doneFlag) << "the login chain broke after " << testing::PrintToString(backend.paths());
    backend.forgetRequests();
}

void ClientStage::send(Request type, std::string members) {
    layer->sendAndWait(type, std::move(members));
    EXPECT_TRUE(runUntil([this] { return !layer->isVisible() || showsToast(); })) << "the indicator keeps turning";
}

bool ClientStage::showsToast() const {
    return findText(ServerLoadingLayer::kFailureToast) != nullptr;
}

void ClientStage::reloadInventory() {
    DAO::reset();
    JolvakSQL::getInstance()->selectMyInfoArray();
}

} // namespace rig
