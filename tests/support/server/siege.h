// Connections that hold a server's sockets and never finish a request, and what a player sees beside them.
#pragma once

#include "tests/support/server/server_program.h"

#include <atomic>
#include <chrono>
#include <cstdint>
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
    /// How many the server has closed although their time from the connect was not yet up.
    int closedEarly(std::chrono::milliseconds exchangeTime) const;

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

/// Connections to 127.0.0.1 that say nothing, one from each of `sources`, each opened again as soon as the server
/// closes it, on a thread of their own, until this is gone.
class SilentFlood {
public:
    SilentFlood(int port, std::vector<std::string> sources);
    ~SilentFlood();
    SilentFlood(const SilentFlood&) = delete;
    SilentFlood& operator=(const SilentFlood&) = delete;

    /// How many the server has closed so far.
    int reopened() const { return reopenings; }

private:
    void run(int port);

    std::vector<std::string> sources;
    std::atomic<int> reopenings = 0;
    std::atomic<bool> stopping = false;
    std::thread runner;
};

/// Threads that each open connections from addresses of their own, send one recorded TLS hello, read the first of
/// the server's answer and close at once, over and over, until this is gone.
class HelloFlood {
public:
    HelloFlood(int port, int addresses, int threads);
    ~HelloFlood();
    HelloFlood(const HelloFlood&) = delete;
    HelloFlood& operator=(const HelloFlood&) = delete;

    /// How many hellos the server has answered so far.
    int answered() const { return answers; }

private:
    void run(int port, std::vector<std::string> sources);

    std::string hello;
    std::atomic<int> answers = 0;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> runners;
};

/// A first sign-in of a new player over HTTPS from `from`, which sends half of its request, waits `pause`, then sends
/// the rest; whether it got its account.
bool signInWithAPause(const ServerProgram& server, int player, const std::string& from,
                      std::chrono::milliseconds pause);

struct SiegeFigures {
    int connections = 0;
    int addresses = 0;
    int held = 0;                        ///< of the connections, those still open after the sign-ins
    int closedEarly = 0;                 ///< of the connections, those that the server closed before their time was up
    std::chrono::milliseconds slowest{}; ///< of the sign-ins
    int answered = 0;                    ///< sign-ins that got their account
    int signIns = 0;
    double idleMegabytes = 0;     ///< resident, of the server before them
    double residentMegabytes = 0; ///< of the server, with them all open
    double peakMegabytes = 0;
};

/// The server program besieged, and players who sign in for the first time over HTTPS from 127.0.0.1 meanwhile.
SiegeFigures besiege(int connections, int addresses, int signIns);

struct FloodFigures {
    int addresses = 0;
    int signIns = 0;
    int answered = 0;                    ///< sign-ins that got their account
    int answeredInTime = 0;              ///< of them, within `FloodFigures::inTime`
    std::chrono::milliseconds slowest{}; ///< of the sign-ins answered
    int hellosAnswered = 0;              ///< by the server, while the sign-ins went on
    double cpuMillisecondsPerHello = 0;  ///< the server's processor time over those hellos and the sign-ins
    double idleMegabytes = 0;
    double peakMegabytes = 0;
    static constexpr std::chrono::seconds inTime{2};
};

struct SilenceSiege {
    int addresses = 0;
    int each = 0;             ///< connections from each of them
    int besideThePlayers = 0; ///< more, from the players' own address
    int signIns = 0;
    std::chrono::milliseconds pause{};
};

struct PausedFigures {
    int signIns = 0;
    int answered = 0;                    ///< sign-ins that got their account
    std::chrono::milliseconds slowest{}; ///< of those answered, pause included
    int reopened = 0;                    ///< silent connections that the server closed meanwhile
    double idleMegabytes = 0;
    double peakMegabytes = 0;
};

/// The server program beside silent connections that are opened again as soon as it closes them, and players who
/// sign in for the first time over HTTPS from 127.0.0.1, each pausing halfway through his request, one after another.
PausedFigures floodWithSilence(const SilenceSiege& siege);

/// The server program beside a flood of TLS hellos from `addresses` loopback addresses on `threads` threads, and
/// players who sign in for the first time over HTTPS from 127.0.0.1 meanwhile, one after another.
FloodFigures floodWithHellos(int addresses, int threads, int signIns);

} // namespace rig
