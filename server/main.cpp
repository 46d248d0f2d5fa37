// jolvak-server: serves the game until it is interrupted.
#include "server/game_server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>

namespace {

struct Options {
    std::string dataDirectory;
    std::string address = "127.0.0.1";
    int port = 0;
    std::string certificate;
    std::string key;
    bool verbose = false;

    std::optional<server::TlsFiles> tls() const {
        return certificate.empty() ? std::nullopt : std::optional<server::TlsFiles>({certificate, key});
    }
};

void serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const std::filesystem::path folder = options.dataDirectory;
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(folder);
    server::Database database(folder / "accounts.sqlite");
    server::GameServer game(database, server::Cipher::fromKeyFile(folder / "cipher.key"),
                            [] { return std::time(nullptr); });
    const auto handle = [&](auto path, auto body) {
        server::Response response = game.handle(path, body);
        if (options.verbose)
            fmt::print(stderr, "server: {:?} {}\n", path, response.status);
        return response;
    };
    const server::HttpListener listener(options.address, options.port, handle, options.tls());

    fmt::print("{}://{}:{}/\n", options.tls() ? "https" : "http", options.address, listener.port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("The game server. Prints its URL once it is listening.");
    app.add_option("--data-dir", options.dataDirectory, "Holds the accounts, and cipher.key, which each player copies")
        ->required();
    app.add_option("--address", options.address, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port; any free one if not given")->check(CLI::Range(0, 65535));
    auto* certificate = app.add_option("--cert", options.certificate,
                                       "Serve HTTPS with this certificate (a PEM file, which may hold its chain)")
                            ->check(CLI::ExistingFile);
    auto* key =
        app.add_option("--key", options.key, "The certificate's private key (a PEM file)")->check(CLI::ExistingFile);
    certificate->needs(key);
    key->needs(certificate);
    app.add_flag("--verbose", options.verbose, "Log every request");
    CLI11_PARSE(app, argc, argv);

    serve(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "jolvak-server: %s\n", error.what());
    return 1;
}
