#include "server/game/cipher.h"
#include "server/tls/tls_session.h"
#include "tests/support/server/server_program.h"

#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using server::Io;

/// A client's session and the server's over the two ends of one socket pair, each stepped by hand.
class SessionPair : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(folder);
        context.emplace(rig::issueCertificate(folder, "server"));
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
        clientContext.reset(SSL_CTX_new(TLS_client_method()));
        client.reset(SSL_new(clientContext.get()));
        SSL_set_fd(client.get(), ends[0]);
        session.emplace(*context, ends[1], std::vector<unsigned char>{});
    }
    void TearDown() override {
        session.reset();
        client.reset();
        ::close(ends[0]);
        ::close(ends[1]);
        fs::remove_all(folder);
    }

    /// The client's side goes as far as it can without the server: 1 once its handshake is done.
    int clientStep() const { return SSL_connect(client.get()); }

    const fs::path folder = fs::temp_directory_path() / ("jolvak-session-" + server::randomToken());
    std::optional<server::TlsContext> context;
    int ends[2] = {-1, -1};
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> clientContext{nullptr, SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> client{nullptr, SSL_free};
    std::optional<server::TlsSession> session;
};

TEST_F(SessionPair, EachHelloWaitsForATurnAlsoTheOneThatComesAgainForAnotherKeyShare) {
    // Only a key share that the server does not take, so that it asks for another hello.
    ASSERT_EQ(SSL_set1_groups_list(client.get(), "P-384:X25519"), 1);
    ASSERT_NE(clientStep(), 1);
    EXPECT_EQ(session->handshake(), Io::WantTurn) << "the first hello";
    EXPECT_EQ(session->handshake(), Io::WantTurn) << "asked again, still without a turn";
    session->grantTurn();
    EXPECT_EQ(session->handshake(), Io::WantRead) << "the request for another key share is on its way";
    EXPECT_TRUE(session->hasWrittenSinceTurn());

    ASSERT_NE(clientStep(), 1);
    EXPECT_EQ(session->handshake(), Io::WantTurn) << "the second hello";
    session->grantTurn();
    EXPECT_FALSE(session->hasWrittenSinceTurn());
    EXPECT_EQ(session->handshake(), Io::WantRead);
    EXPECT_TRUE(session->hasWrittenSinceTurn());
    EXPECT_EQ(clientStep(), 1);
    EXPECT_EQ(session->handshake(), Io::Done);
}

TEST_F(SessionPair, AHelloWithAKeyShareItTakesNeedsOneTurn) {
    ASSERT_EQ(SSL_set1_groups_list(client.get(), "X25519:P-384"), 1);
    ASSERT_NE(clientStep(), 1);
    EXPECT_EQ(session->handshake(), Io::WantTurn);
    session->grantTurn();
    EXPECT_EQ(session->handshake(), Io::WantRead);
    EXPECT_EQ(clientStep(), 1);
    EXPECT_EQ(session->handshake(), Io::Done);
}

} // namespace
