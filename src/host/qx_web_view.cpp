/*
 * Turns each request to the host into a call of a Java method on the host's activity. A constant
 * describes each method by name, signature and complaint, and the public methods only pair such a
 * constant with their texts. The shared `call` finds the activity, makes the call, logs a missing
 * method and hands back the text, if there is one.
 */
#include "host/qx_web_view.h"

#include "engine/base/log.h"
#include "engine/platform/java.h"
#include "host/host_class.h"

namespace jolvak {
namespace {

struct ActivityMethod {
    const char* name = "";
    const char* signature = "";
    const char* complaint = nullptr; ///< logged when the host lacks the method
};

// In a JNI signature the argument types stand in the brackets and the return type follows, `V` for
// none. Java methods are looked up by name and signature together, so a change on either side must
// be made on both, and the number of texts passed has to match.
constexpr const char* kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

constexpr ActivityMethod kEncode{"AES_Encode", kTextToText, "AES Encode Fail.."};
constexpr ActivityMethod kDecode{"AES_Decode", kTextToText, "AES Decode Fail.."};
constexpr ActivityMethod kNetworkType{"getNetworkType", "()Ljava/lang/String;", "getNetworkType Fail.."};
constexpr ActivityMethod kDialog{"createDialogBox", kOneText, "createDialogBox Fail.."};
constexpr ActivityMethod kShowPage{"displayWebView", kThreeTexts, "jni:displayWebView 函数不存在"};
constexpr ActivityMethod kUpdatePage{"updateURL", kOneText, "jni:updateURL 函数不存在"};
// With no complaint given, a host without this method leaves no trace in the log.
constexpr ActivityMethod kRemovePage{"removeWebView", "()V"};
constexpr ActivityMethod kPurchase{"callPurchase", kThreeTexts, "jni:purchase"};
constexpr ActivityMethod kPurchaseKept{"purchaseKept", kOneText, "jni:purchaseKept"};

std::optional<std::string> call(const ActivityMethod& method, std::initializer_list<std::string> arguments = {}) {
    constexpr engine::java::Method activity{kJNIPakageName, "getJavaActivity", "()Ljava/lang/Object;"};
    engine::java::Result result;
    // Without a Java machine no call is made, and the result keeps its initial state.
    if (engine::java::Vm* vm = engine::java::vm())
        result = vm->callOn(activity, {kJNIPakageName, method.name, method.signature}, arguments);
    if (!result.found && method.complaint)
        engine::log::debug("{}", method.complaint);
    // A member of a local object is not moved on return by itself, so the move saves a copy of the
    // text.
    return std::move(result.text);
}

} // namespace

std::optional<std::string> QXWebView::Aes_Encode(const std::string& text) const {
    return call(kEncode, {text});
}

std::optional<std::string> QXWebView::Aes_Decode(const std::string& text) const {
    return call(kDecode, {text});
}

std::optional<std::string> QXWebView::getNetworkCheck() const {
    return call(kNetworkType);
}

void QXWebView::createDialog(const std::string& number) const {
    call(kDialog, {number});
}

void QXWebView::showWebView(const std::string& page, const std::string& userId, const std::string& kakaoId) const {
    call(kShowPage, {page, userId, kakaoId});
}

void QXWebView::updateURL(const std::string& address) const {
    call(kUpdatePage, {address});
}

void QXWebView::removeWebView() const {
    call(kRemovePage);
}

void QXWebView::sendPurchase(const std::string& key, const std::string& index, const std::string& price) const {
    call(kPurchase, {key, index, price});
}

void QXWebView::purchaseKept(const std::string& purchaseId) const {
    call(kPurchaseKept, {purchaseId});
}

} // namespace jolvak
