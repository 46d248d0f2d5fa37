// Connections that hold a server's sockets and never finish a request, and what a player sees beside them.
#pragma once

#include "tests/support/server/server_program.h"

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;
struct ssl_st;

namespace rig {

/// A TCP connection to 127.0.0.1 from a loopback address of the caller's choosing, or to ::1 from an IPv6 one (which
/// a `PrivateNetwork` makes local). Throws when it cannot be made.
int connectFrom(const std::string& from, int port);
/// One of a flood's, which may still be on its way, or -1 when the system has none to give; it is tried again at the
/// next round.
int floodFrom(const std::string& from, int port);
/// Besides a flood's connections: the game's own files, the server's folder, curl's and the guard's pipes.
constexpr rlim_t kSpareFiles = 256;
/// So that one process can hold `needed` files, every connection of a flood among them.
void allowFiles(rlim_t needed);

/// While it lives, the thread that made it, and the threads and programs that it starts, are on a network of their
/// own, whose loopback also takes every address of `localPrefix`, an IPv6 prefix. Throws when the system does not let
/// it (it takes the right to administer the network).
class PrivateNetwork {
public:
    explicit PrivateNetwork(const std::string& localPrefix);
    ~PrivateNetwork();
    PrivateNetwork(const PrivateNetwork&) = delete;
    PrivateNetwork& operator=(const PrivateNetwork&) = delete;

private:
    int previous = -1;
};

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

/// What floods a server's port from loopback addresses, until it is gone. Each is bounded in its connections and
/// stops by itself after some minutes, should its owner never stop it.
class Flood {
public:
    Flood() = default;
    virtual ~Flood() = default;
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    /// How many times the server has answered it so far, for those that count it.
    virtual int answered() const { return 0; }
};

/// `count` loopback addresses that no other flood uses, from 127.0.`firstGroup`.1 on, 250 to each group.
std::vector<std::string> floodAddresses(int count, int firstGroup);

/// Connections to 127.0.0.1 that say nothing, or only `said` once connected, one from each of `sources`, each opened
/// again as soon as the server closes it, on a thread of their own, until this is gone.
class SilentFlood : public Flood {
public:
    SilentFlood(int port, std::vector<std::string> sources, std::string said = {});
    ~SilentFlood() override;

    /// How many the server has closed so far.
    int reopened() const { return reopenings; }
    int answered() const override { return reopenings; }

private:
    void run(int port);

    std::vector<std::string> sources;
    const std::string said;
    std::atomic<int> reopenings = 0;
    std::atomic<bool> stopping = false;
    std::thread runner;
};

/// Threads that each open connections from addresses of their own, send one recorded TLS hello, read the first of
/// the server's answer and close at once, over and over, until this is gone. Each thread keeps `atOnce` under way,
/// taking its addresses in turn; with as many as it has addresses, each address sends its next once answered.
class HelloFlood : public Flood {
public:
    static constexpr int kAtOnce = 500;

    HelloFlood(int port, const std::vector<std::string>& sources, int threads, int atOnce = kAtOnce);
    ~HelloFlood() override;

    /// How many hellos the server has answered so far.
    int answered() const override { return answers; }

private:
    void run(int port, std::vector<std::string> sources, int atOnce);

    std::string hello;
    std::atomic<int> answers = 0;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> runners;
};

/// Connections that each sign up new accounts over TLS as fast as the server answers, on a fresh connection each, with
/// the key that every player has: `connections` from `sources` in turn, on `threads` threads, until this is gone.
class SignUpFlood : public Flood {
public:
    SignUpFlood(const ServerProgram& server, const std::vector<std::string>& sources, int connections, int threads);
    ~SignUpFlood() override;

    /// Sign-ups that the server has answered.
    int answered() const override { return answers; }

private:
    void run(const ServerProgram& server, std::vector<std::string> sources, int connections, int thread);

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::atomic<int> answers = 0;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> runners;
    void (*previousPipeHandler)(int) = nullptr;
};

/// Connections that each send the first `bytes` of a TLS hello and then wait, held open until this is gone.
class PartialHellos : public Flood {
public:
    /// As `bytes`: the whole hello but for its last byte.
    static constexpr std::size_t kAllButTheLast = SIZE_MAX;

    PartialHellos(int port, const std::vector<std::string>& sources, int connections, std::size_t bytes);
    ~PartialHellos() override;

private:
    std::vector<int> sockets;
};

/// Connections that each send a TLS hello of at least `bytes` a byte to a record, a record at a time and as fast as the
/// server takes them, all but its last record, and then open again, on a thread of their own, until this is gone.
class TrickledHellos : public Flood {
public:
    TrickledHellos(int port, std::vector<std::string> sources, std::size_t bytes);
    ~TrickledHellos() override;

    /// How many hellos, all but their last record, the server has taken so far.
    int answered() const override { return hellos; }

private:
    void run(int port);

    std::vector<std::string> sources;
    std::vector<std::string> records;
    std::atomic<int> hellos = 0;
    std::atomic<bool> stopping = false;
    std::thread runner;
};

/// Connections that each finish a TLS handshake, send the first `requestBytes` of a request that does not end there,
/// then half of a record that says it holds `recordBytes`, and wait, held open until this is gone.
class StoppedInsideARecord : public Flood {
public:
    StoppedInsideARecord(int port, const std::vector<std::string>& sources, int connections,
                         std::size_t requestBytes = 0, std::size_t recordBytes = 100);
    /// The same with `request` sent first, as it stands.
    StoppedInsideARecord(int port, const std::vector<std::string>& sources, int connections, std::string request,
                         std::size_t recordBytes);
    ~StoppedInsideARecord() override;

private:
    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::vector<std::pair<int, ssl_st*>> connections;
};

/// Connections that each send a whole TLS hello and then nothing, held open until this is gone; every other one's
/// hello is padded to `largeBytes`.
class WholeHellos : public Flood {
public:
    WholeHellos(int port, const std::vector<std::string>& sources, int connections, std::size_t largeBytes);
    ~WholeHellos() override;

private:
    std::vector<int> sockets;
};

/// Connections that each send a hello whose key share the server does not take, wait for its request for another,
/// then send the first `bytes` of a second hello that says it is twice that long, and wait, held open until this
/// is gone.
class RetriedHellos : public Flood {
public:
    RetriedHellos(int port, const std::vector<std::string>& sources, int connections, std::size_t bytes);
    ~RetriedHellos() override;

    /// How many the server has asked for another hello.
    int answered() const override { return retried; }
    /// How many the server has not closed.
    int openCount() const;

private:
    std::vector<int> sockets;
    int retried = 0;
};

/// Threads that each finish TLS handshakes from addresses of their own and then ask for key updates without end,
/// each connection in turn, connecting again whenever the server closes one.
class KeyUpdateFlood : public Flood {
public:
    KeyUpdateFlood(int port, const std::vector<std::string>& sources, int connections, int threads);
    ~KeyUpdateFlood() override;

    /// Key updates that the server has taken.
    int answered() const override { return updates; }

private:
    void run(int port, std::vector<std::string> sources, int connections);

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::atomic<int> updates = 0;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> runners;
    void (*previousPipeHandler)(int) = nullptr;
};

/// Connections that each finish a TLS handshake and then send a request that never ends, one byte to a record, each
/// connection a byte every `gap`, on a thread of their own, connecting again whenever the server closes one.
class ByteByByte : public Flood {
public:
    ByteByByte(int port, const std::vector<std::string>& sources, int connections, std::chrono::milliseconds gap);
    ~ByteByByte() override;

    /// Bytes that the server has taken.
    int answered() const override { return bytes; }

private:
    void run(int port, std::vector<std::string> sources, int connections, std::chrono::milliseconds gap);

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::atomic<int> bytes = 0;
    std::atomic<bool> stopping = false;
    std::thread runner;
    void (*previousPipeHandler)(int) = nullptr;
};

/// Connections that each finish a TLS handshake and then send a chunked request that never ends, as fast as the server
/// takes it, on threads of their own, connecting again whenever the server closes one.
class EndlessChunks : public Flood {
public:
    enum class Part {
        Extension, ///< the first chunk's extension: "1;aaaa..."
        Trailer,   ///< a trailer field after the last chunk: "0\r\nX-Trailer: aaaa..."
    };

    EndlessChunks(int port, const std::vector<std::string>& sources, int connections, int threads, Part part);
    ~EndlessChunks() override;

    /// Megabytes that the server has taken.
    int answered() const override { return static_cast<int>(bytes / (1 << 20)); }

private:
    void run(int port, std::vector<std::string> sources, int connections, Part part);

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::atomic<long long> bytes = 0;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> runners;
    void (*previousPipeHandler)(int) = nullptr;
};

/// A first sign-in of a new player over HTTPS from `from`, which sends half of its request, waits `pause`, then sends
/// the rest; whether it got its account. A connection that the server closes before the handshake is done is made
/// again, up to `attempts` in all.
bool signInWithAPause(const ServerProgram& server, int player, const std::string& from, std::chrono::milliseconds pause,
                      int attempts = 1);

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
    int signIns = 0;
    int answered = 0;                    ///< sign-ins that got their account
    int answeredInTime = 0;              ///< of them, within `FloodFigures::inTime`
    std::chrono::milliseconds slowest{}; ///< of the sign-ins answered
    int floodAnswered = 0;               ///< of the flood, by the server while the sign-ins went on
    double cpuMilliseconds = 0;          ///< the server's processor time over the sign-ins
    double cores = 0;                    ///< the same, for each second of the sign-ins
    double floodCores = 0;               ///< the server's processor time for each second beside the flood alone, once
                                         ///< it has come
    double idleMegabytes = 0;
    double peakMegabytes = 0;
    bool survived = false; ///< whether the server still ran after the sign-ins
    static constexpr std::chrono::seconds inTime{2};
};

/// Starts a flood against the server's port.
using FloodStart = std::function<std::unique_ptr<Flood>(int port)>;
/// Starts one that needs more of the server than its port, such as the key that every player has.
using ProgramFloodStart = std::function<std::unique_ptr<Flood>(const ServerProgram& server)>;

/// The server program beside a flood, and a new player who signs in for the first time over HTTPS from `player`,
/// `signIns` times one after another, on a fresh connection each. `settle` lets the flood reach its state first, and
/// measures the server beside the flood alone. The server listens on `address`.
FloodFigures signInsBeside(const ProgramFloodStart& start, const std::string& player, int signIns,
                           std::chrono::milliseconds settle = {}, const std::string& address = "127.0.0.1",
                           const ServerData& prepare = {});
FloodFigures signInsBeside(const FloodStart& start, const std::string& player, int signIns,
                           std::chrono::milliseconds settle = {}, const std::string& address = "127.0.0.1",
                           const ServerData& prepare = {});

/// A recorded TLS hello, whole, as the floods send it: its key share is one that the server takes at once.
std::string wholeHello();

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

/// The server program beside a flood of TLS hellos from `addresses` loopback addresses on `threads` threads, each with
/// `atOnce` under way, and players who sign in for the first time over HTTPS from 127.0.0.1 meanwhile, one after
/// another.
FloodFigures floodWithHellos(int addresses, int threads, int signIns, int atOnce = HelloFlood::kAtOnce);

/// A recorded TLS hello as the flood sends it, padded to at least `bytes` in as many records as it takes.
std::string paddedHello(std::size_t bytes);

} // namespace rig
