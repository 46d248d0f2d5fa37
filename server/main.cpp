// jolvak-server: serves the game until it is interrupted.
#include "server/game/game_server.h"

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

struct Options {
    std::string dataDirectory;
    std::string address = "127.0.0.1";
    int port = 0;
    std::string certificate;
    std::string key;
    bool verbose = false;

    // Looks at the certificate alone, as the command line takes `--cert` and `--key` only
    // together.
    std::optional<server::TlsFiles> tls() const {
        return certificate.empty() ? std::nullopt : std::optional<server::TlsFiles>({certificate, key});
    }
};

/// Each connection takes a file, and the soft limit is often far below what the system allows.
void raiseFileLimit() {
    rlimit files{};
    // Raising the soft limit up to the hard one needs no privilege. If either call fails, the
    // server goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

/// The address to give players: as it was given, or, for every address at once, each of the machine's in that family,
/// those that reach only the machine itself last. IPv6 link-local addresses, which need a zone, are left out.
std::vector<std::string> reachableAddresses(const std::string& address) {
    const bool everyV4 = address == "0.0.0.0", everyV6 = address == "::";
    // A colon marks an IPv6 address, which a URL wants in brackets: `::1` becomes `[::1]`.
    if (!everyV4 && !everyV6)
        return {address.find(':') == std::string::npos ? address : fmt::format("[{}]", address)};
    std::vector<std::string> outward, loopback;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            const sockaddr* found = entry->ifa_addr;
            if (!found || (found->sa_family != AF_INET && (found->sa_family != AF_INET6 || !everyV6)))
                continue;
            std::array<char, INET6_ADDRSTRLEN> text{};
            const bool isV4 = found->sa_family == AF_INET;
            const void* bytes = isV4 ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(found)->sin_addr)
                                     : &reinterpret_cast<const sockaddr_in6*>(found)->sin6_addr;
            if (!isV4 && IN6_IS_ADDR_LINKLOCAL(static_cast<const in6_addr*>(bytes)))
                continue;
            inet_ntop(found->sa_family, bytes, text.data(), text.size());
            const bool isLoopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
            (isLoopback ? loopback : outward).push_back(isV4 ? text.data() : fmt::format("[{}]", text.data()));
        }
        // The texts have been copied into strings by now, so nothing points into the list any
        // more.
        freeifaddrs(list);
    }
    outward.insert(outward.end(), loopback.begin(), loopback.end());
    return outward;
}

void serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // Threads inherit this mask from the one that starts them, so it has to be set before the
    // listener makes its own.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up before its reply is written must cost only its connection.
    std::signal(SIGPIPE, SIG_IGN);
    // Comes before the listener, whose bound on open connections depends on this limit.
    raiseFileLimit();

    const std::filesystem::path folder = options.dataDirectory;
    // What the process creates from here on is closed to group and others, so this precedes the
    // folder, the database and the key file. Files already there keep their modes.
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(folder);
    server::Database database(folder / "accounts.sqlite");
    server::GameServer game(database, server::Cipher::fromKeyFile(folder / "cipher.key"),
                            [] { return std::time(nullptr); });
    // Called on several of the pool's threads at once, and holds `game` and `options` by
    // reference, so both must outlive the listener.
    const auto handle = [&](auto path, auto body) {
        server::Response response = game.handle(path, body);
        // The path is the client's own text: `{:?}` quotes and escapes it, so that a line break in
        // it cannot begin a new line of the log.
        if (options.verbose)
            fmt::print(stderr, "server: {:?} {}\n", path, response.status);
        return response;
    };
    // Declared last so that it is destroyed first, before the handler, the game and the database
    // that its threads use.
    const server::HttpListener listener(options.address, options.port, handle, options.tls());

    // The port is asked of the listener, since with the default of 0 the real one is known only
    // once it listens.
    for (const std::string& address : reachableAddresses(options.address))
        fmt::print("{}://{}:{}/\n", options.tls() ? "https" : "http", address, listener.port());
    // Output to a pipe or a file is buffered, and the wait below may last for days: without the
    // flush, a program that reads the URL would not see it.
    std::fflush(stdout);
    int received = 0;
    // Sleeps until one of the three signals comes. Returning then unwinds the objects above in the
    // ordinary way, which a signal's default action would not do.
    sigwait(&stopSignals, &received);
}

} // namespace

// The `try` spans the whole body, so whatever fails while starting, such as a port in use or an
// unreadable key, ends as one line on stderr and exit status 1.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("The game server. Prints its URL once it is listening: on every address, one URL for each of the "
                 "machine's, the loopback ones last.");
    app.add_option("--data-dir", options.dataDirectory, "Holds the accounts, and cipher.key, which each player copies")
        ->required();
    app.add_option("--address", options.address, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port; any free one if not given")->check(CLI::Range(0, 65535));
    auto* certificate = app.add_option("--cert", options.certificate,
                                       "Serve HTTPS with this certificate (a PEM file, which may hold its chain)")
                            ->check(CLI::ExistingFile);
    auto* key =
        app.add_option("--key", options.key, "The certificate's private key (a PEM file)")->check(CLI::ExistingFile);
    // Each needs the other, so that giving only one is an error of usage instead of a server that
    // quietly speaks plain HTTP.
    certificate->needs(key);
    key->needs(certificate);
    app.add_flag("--verbose", options.verbose, "Log every request");
    // The macro returns from `main` by itself on `--help` or a wrong option, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    serve(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "jolvak-server: %s\n", error.what());
    return 1;
}
