// Stands where the Java host would, behind the engine's Java helper.
#pragma once

#include "engine/platform/java.h"
#include "server/game/cipher.h"

#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace rig {

/// While it lives it is the engine's Java VM. It encrypts for real and records every other call.
class ScriptedHost : public engine::java::Vm {
public:
    using Arguments = std::vector<std::string>;

    static constexpr int kOnline = 1;
    static constexpr int kOffline = 3;

    /// Give it the cipher of the `TestServer`.
    explicit ScriptedHost(server::Cipher sharedCipher = server::Cipher::withRandomKey());
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // The host's entries into the game.
    void sendDeviceInfo() const;
    /// What "retry" in a dialog does.
    void callAuth() const;
    void purchaseComplete(const std::string& item, const std::string& purchaseId) const;

    /// Completes the purchases asked of the store so far, as the real host does between frames.
    void completePurchases();
    /// As the real host does at each start: tells again of each purchase that the game has not said it keeps.
    void tellUnkeptPurchases() const;
    /// By purchase id, the items of those.
    const std::map<std::string, std::string>& unkeptPurchases() const { return unkept; }

    /// The arguments of each call of a method, oldest first.
    std::vector<Arguments> callsOf(std::string_view method) const;
    /// The numbers of the dialogs shown, oldest first.
    std::vector<int> dialogs() const;
    void forgetCalls() { calls.clear(); }

    engine::java::Result callStatic(const engine::java::Method& method, std::span<const std::string> texts) override;
    engine::java::Result callOn(const engine::java::Method& getter, const engine::java::Method& method,
                                std::span<const std::string> texts) override;

    std::string deviceId = "test-device";
    int networkType = kOnline;
    /// Methods that the host seems not to have.
    std::set<std::string> missingMethods;

private:
    struct Call {
        std::string method;
        Arguments arguments;
    };

    server::Cipher cipher;
    std::vector<Call> calls;
    std::vector<int> packsOrdered;
    std::map<std::string, std::string> unkept;
};

} // namespace rig
