// Calls into the host's activity: the cipher, the network type, dialogs, web pages and the store.
#pragma once

#include "engine/base/ref.h"

#include <optional>
#include <string>

namespace jolvak {

/// Keeps no state. A text result is empty (`std::nullopt`) when the host gave none.
class QXWebView : public engine::Creatable<QXWebView> {
public:
    bool init() { return true; }

    /// With no result the request must fail: the plain text is never sent.
    std::optional<std::string> Aes_Encode(const std::string& text) const;
    std::optional<std::string> Aes_Decode(const std::string& text) const;

    /// A decimal number; 3 means that there is no network.
    std::optional<std::string> getNetworkCheck() const;

    void createDialog(const std::string& number) const;
    void showWebView(const std::string& page, const std::string& userId, const std::string& kakaoId) const;
    void updateURL(const std::string& address) const;
    void removeWebView() const;

    /// The store answers later, through the entry `purchaseComplete`.
    void sendPurchase(const std::string& key, const std::string& index, const std::string& price) const;
    /// The game holds the purchase on the disk: the store stops telling of it at each start.
    void purchaseKept(const std::string& purchaseId) const;
};

} // namespace jolvak
