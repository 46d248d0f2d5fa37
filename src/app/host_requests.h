// Turns the host's events into requests to the game server.
#pragma once

#include <string>

namespace jolvak {

/// The members of the request that starts the login chain.
std::string authMembers();

/// While it lives, `gcKakao` sends through the running scene's server layer.
class HostRequestSender {
public:
    HostRequestSender();
    ~HostRequestSender();
    HostRequestSender(const HostRequestSender&) = delete;
    HostRequestSender& operator=(const HostRequestSender&) = delete;
};

} // namespace jolvak
