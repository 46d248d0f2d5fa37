// Takes the game's place in the library: calls every method of the real host, and reports what comes back.
#include "engine/base/director.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/file_worker.h"
#include "engine/platform/message_box.h"
#include "host/host_class.h"
#include "host/jni_kakao.h"
#include "host/kakao.h"
#include "host/qx_web_view.h"
#include "state/network/brisk.h"

#include <fmt/ranges.h>

#include <cstdlib>

namespace {

using namespace jolvak;

// Written through the error log, and so visible in runs that are not verbose. The tests compare
// these lines word for word.
template <class... Values>
void report(fmt::format_string<Values...> format, Values&&... values) {
    engine::log::error("probe: {}", fmt::format(format, std::forward<Values>(values)...));
}

// The order is the one the test expects. The flag of the last two calls picks the host method:
// true passes all six texts to Kakao_LinkMessage, false leads to Kakao_InviteLinkMessage without
// "c".
void callTheMessenger() {
    gcKakao.Kakao_Login();
    gcKakao.Kakao_Logout();
    gcKakao.Kakao_UnRegister();
    gcKakao.Kakao_LocalUser();
    gcKakao.Kakao_Friend();
    gcKakao.Kakao_Check();
    gcKakao.Kakao_ExcuteUri();
    gcKakao.AdPopcon_Offwall();
    gcKakao.Kakao_PostStory("跳 🧛");
    gcKakao.Kakao_Message("friend", "hello", "");
    gcKakao.Kakao_LinkMessage(true, "a", "b", "c", "d", "e", "f");
    gcKakao.Kakao_LinkMessage(false, "a", "b", "c", "d", "e", "f");
}

void callTheActivity(const QXWebView& host) {
    host.showWebView("1", "uid", "kid");
    host.updateURL("there");
    host.removeWebView();
    report("encoded {}", host.Aes_Encode("到服务器 🧛").value_or("nothing"));
    // runProbe sets the variable even for an empty message, so getenv does not return null there.
    report("decoded {}", host.Aes_Decode(std::getenv("PROBE_MESSAGE")).value_or("nothing"));
    report("garbage gives {}", host.Aes_Decode("\xff not a message").value_or("nothing"));

    // Enough calls for a leak of local references to be noticed.
    for (int i = 0; i < 100; ++i)
        host.Aes_Decode(host.Aes_Encode(gcKakao.GetDeviceID()).value_or(""));
    report("network type {}", host.getNetworkCheck().value_or("nothing"));
}

// A failed lookup or a Java exception must leave the bridge usable, since the real purchase is
// sent right after this.
void callWhatFails(const QXWebView& host) {
    engine::java::Vm& vm = *engine::java::vm();
    report("missing class found: {}", vm.callStatic({"no/Such", "method", "()V"}, {}).found);
    report("missing method found: {}", vm.callStatic({kJNIPakageName, "noSuchMethod", "()V"}, {}).found);
    host.sendPurchase("not a number", "0", "0");
}

/// Each of the host's answers leads to the next question.
class Probe : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        CJni_kakao::pcJni_kakao()->SetJavaVM(engine::java::vm());
        engine::setMessageBoxHandler([](const engine::MessageBox& box) {
            std::string text = box.text;
            // The search goes on from the replaced spot, which holds no newline any more, so the
            // loop ends: "a\nb" becomes "a / b".
            for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;)
                text.replace(at, 1, " / ");
            report("{} ({}): {}", box.title, text, fmt::join(box.buttons, " or "));
            // The number is the index of the button. Login failed gets 0, Retry, which carries the
            // run on to onAuth; the device check gets 1, Quit, which ends it.
            return box.title.ends_with("Login failed") ? 0 : 1;
        });
        // Set before any call to the host, as the purchase below is answered through these.
        gcKakao.setRequests({onAuth, onPurchase});

        const QXWebView& host = *QXWebView::create();
        callTheMessenger();
        callTheActivity(host);
        callWhatFails(host);
        host.sendPurchase("303", "100", "5");
        return true;
    }

    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    static bool onPurchase(const StorePurchase& purchase) {
        report("purchase of {} with an id of {} digits", purchase.itemCode, purchase.purchaseId.size());
        // The store hears that the purchase is kept once the disk holds it, in a later frame; no frame runs here.
        engine::fileWorker().waitUntilDone();
        // Waiting only finishes the write; delivering is what lets the store hear of it. Both come
        // before the dialog, so "purchaseKept" appears ahead of the login box.
        engine::fileWorker().deliver();
        QXWebView::create()->createDialog("1");
        return true;
    }

    static void onAuth() {
        report("auth, network {}, own device id {}", Brisk::_Get_NetWork(),
               Brisk::_Get_DeviceUid() == gcKakao.GetDeviceID());
        QXWebView::create()->createDialog("2");
    }
};

} // namespace

// The engine gets its application from this function, so defining it here puts the probe in the
// game's place.
std::unique_ptr<engine::Application> engine::createApplication() {
    return std::make_unique<Probe>();
}
