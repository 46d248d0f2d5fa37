// Connections that hold a server's sockets and never finish a request, and what a player sees beside them.
#pragma once

#include "tests/support/server_program.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace rig {

/// A TCP connection to 127.0.0.1 from a loopback address of the caller's choosing. Throws when it cannot be made.
int connectFrom(const std::string& from, int port);

/// Spread over loopback addresses from 127.0.0.2 on, one after another: a third connect and say nothing, a third send
/// their TLS hello and stop inside the handshake, and a third finish it and then send a header line every second but
/// never the end of the request.
class Siege {
public:
    Siege(int port, int connections, int addresses);
    ~Siege();
    Siege(const Siege&) = delete;
    Siege& operator=(const Siege&) = delete;

    /// How many the server has not closed.
    int openCount() const;

private:
    struct Client;
    enum class Kind { Silent, InHandshake, Slow };

    void open(Client& client, Kind kind, const std::string& from, int port);
    void talk();

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::vector<std::unique_ptr<Client>> clients;
    std::atomic<bool> stopping = false;
    std::thread talker;
    void (*previousPipeHandler)(int) = nullptr;
};

struct SiegeFigures {
    int connections = 0;
    int addresses = 0;
    int held = 0;                        ///< of the connections, those still open after the sign-ins
    std::chrono::milliseconds slowest{}; ///< of the sign-ins
    int answered = 0;                    ///< sign-ins that got their account
    int signIns = 0;
    double idleMegabytes = 0;     ///< resident, of the server before them
    double residentMegabytes = 0; ///< of the server, with them all open
    double peakMegabytes = 0;
};

/// The server program besieged, and players who sign in for the first time over HTTPS from 127.0.0.1 meanwhile.
SiegeFigures besiege(int connections, int addresses, int signIns);

} // namespace rig
