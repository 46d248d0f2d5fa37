// Accounts with scores in a server's file, and whole requests from many addresses as fast as they are answered.
#pragma once

#include "server/game/cipher.h"
#include "tests/support/server/siege.h"

#include <filesystem>

namespace rig {

/// Puts `count` accounts with falling scores, three at each, into the accounts file of a server's data folder, which
/// it makes when there is none. Account n, from 1, signs in as "ranked-n" with the account key "key-n-".
void seedRankedAccounts(const std::filesystem::path& dataFolder, int count);

/// The whole HTTP request, as the game posts it, of seeded account `account` for the places `first` to `last`.
std::string rankingRequest(const server::Cipher& cipher, int account, int first, int last);

/// The reply's body, decrypted, to one request on a fresh TLS connection from `from`; empty when there is none.
std::string exchangeOverTls(const ServerProgram& server, const std::string& from, const std::string& request);

/// Connections that each finish a TLS handshake, send a whole request, read the reply until the server closes and
/// connect again, all at once from `sources` in turn, on threads of their own, until this is gone. Connection i sends
/// `requests[i]`.
class RequestFlood : public Flood {
public:
    RequestFlood(int port, const std::vector<std::string>& sources, const std::vector<std::string>& requests,
                 int threads);
    ~RequestFlood() override;

    /// Replies with the status 200 so far.
    int answered() const override { return answers; }

private:
    struct Exchange;
    void run(int port, std::vector<std::string> sources, std::vector<std::string> requests);
    bool advance(Exchange& exchange, const std::string& request);

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    std::atomic<int> answers = 0;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> runners;
    void (*previousPipeHandler)(int) = nullptr;
};

} // namespace rig
