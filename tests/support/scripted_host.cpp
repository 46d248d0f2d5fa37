/*
 * Answers the engine's Java calls in C++ and calls the bridge as the host would. A purchase is
 * first ordered, then completed under a new id and held as unkept, and dropped when the game
 * reports it kept. Cipher and network queries return before the recording, so they do not show
 * among the calls.
 */
#include "tests/support/scripted_host.h"

#include "host/jni_kakao.h"

namespace rig {
namespace {

constexpr int kGoldPackBase = 300;

jolvak::CJni_kakao& bridge() {
    return *jolvak::CJni_kakao::pcJni_kakao();
}

} // namespace

ScriptedHost::ScriptedHost(server::Cipher sharedCipher) : cipher(std::move(sharedCipher)) {
    engine::java::setVm(this);
    bridge().SetJavaVM(this);
}

ScriptedHost::~ScriptedHost() {
    // The engine and the bridge both hold a plain pointer to this object, so both are cleared
    // before it goes.
    engine::java::setVm(nullptr);
    bridge().SetJavaVM(nullptr);
}

void ScriptedHost::sendDeviceInfo() const {
    bridge().SendDDeviceInfo("rig", "Linux", "1.0", "zh", deviceId);
}

void ScriptedHost::callAuth() const {
    bridge().vircallAuth();
}

void ScriptedHost::purchaseComplete(const std::string& item, const std::string& purchaseId) const {
    bridge().virPurchaseComplete(item, purchaseId);
}

void ScriptedHost::completePurchases() {
    // The list is emptied before the game hears of any purchase, so an order placed during a
    // completion waits for the next call.
    for (const int pack : std::exchange(packsOrdered, {})) {
        // Pack 301 becomes item "1".
        const std::string item = std::to_string(pack - kGoldPackBase);
        const std::string purchaseId = server::randomToken();
        // Noted before the game is told, because its `purchaseKept` may come within that call and
        // must find the entry.
        unkept[purchaseId] = item;
        purchaseComplete(item, purchaseId);
    }
}

void ScriptedHost::tellUnkeptPurchases() const {
    for (const auto& [purchaseId, item] : unkept)
        purchaseComplete(item, purchaseId);
}

std::vector<ScriptedHost::Arguments> ScriptedHost::callsOf(std::string_view method) const {
    std::vector<Arguments> found;
    for (const Call& call : calls) {
        if (call.method == method)
            found.push_back(call.arguments);
    }
    return found;
}

std::vector<int> ScriptedHost::dialogs() const {
    std::vector<int> numbers;
    // Throws if a dialog call has no arguments or its first does not start with a number.
    for (const Arguments& arguments : callsOf("createDialogBox"))
        numbers.push_back(std::stoi(arguments.at(0)));
    return numbers;
}

engine::java::Result ScriptedHost::callStatic(const engine::java::Method& method, std::span<const std::string> texts) {
    const std::string name = method.name;
    // Comes before everything else, so a missing method leaves no record and changes nothing.
    if (missingMethods.contains(name))
        return {};
    if (name == "AES_Encode")
        return {true, cipher.encrypt(texts[0])};
    if (name == "AES_Decode")
        return {true, cipher.decrypt(texts[0])};
    if (name == "getNetworkType")
        return {true, std::to_string(networkType)};

    calls.push_back({name, {texts.begin(), texts.end()}});
    if (name == "GetDeviceID")
        return {true, deviceId};
    // Only notes the order; the game hears of it when the test calls `completePurchases`.
    if (name == "callPurchase")
        packsOrdered.push_back(std::stoi(texts[0]));
    if (name == "purchaseKept")
        unkept.erase(texts[0]);
    return {true};
}

engine::java::Result ScriptedHost::callOn(const engine::java::Method& getter, const engine::java::Method& method,
                                          std::span<const std::string> texts) {
    // A missing getter fails the whole call. Otherwise only the method is recorded, not the getter
    // it was reached through.
    return missingMethods.contains(getter.name) ? engine::java::Result{} : callStatic(method, texts);
}

} // namespace rig
