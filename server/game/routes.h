// The requests that the server answers, and the rules of each.
#pragma once

#include <string_view>

namespace server {

struct Call;

enum class Access {
    Device, ///< before a login: names a device
    Player, ///< names an account and shows its key; a purchase also shows a key of its own
};

struct Route {
    std::string_view path;
    std::string_view clientStatus;
    std::string_view success;
    Access access = Access::Player;
    void (*answer)(Call&) = nullptr;
};

/// Null for a request that the server does not know.
const Route* findRoute(std::string_view path, std::string_view clientStatus);

} // namespace server
