// A scene with nothing but a server layer and a mock lobby, connected to the real server.
#pragma once

#include "net/server_loading_layer.h"
#include "tests/support/scripted_host.h"
#include "tests/support/server/test_server.h"
#include "tests/support/stages/mock_lobby.h"
#include "tests/support/stages/stage.h"

namespace rig {

/// Starts with the store loaded and the lobby's shared sheets in the cache, but not logged in.
class ClientStage : public Stage {
public:
    ClientStage();
    ~ClientStage() override;

    /// Sets counts on the server, then runs the whole login chain and forgets its requests.
    void logIn(const std::map<int, int>& items = {});
    /// Sends as a screen does, and waits until the server layer has gone or shows its failure toast.
    void send(jolvak::Request type, std::string members = {});
    bool showsToast() const;

    /// Forgets the state in memory, so that what is read afterwards is what was stored.
    static void reloadInventory();

    TestServer backend;
    ScriptedHost host{backend.cipher()};
    engine::Ref<testing::NiceMock<MockLobby>> lobby = engine::makeRef<testing::NiceMock<MockLobby>>();
    engine::Ref<jolvak::ServerLoadingLayer> layer;
};

} // namespace rig
