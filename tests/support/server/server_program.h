// The server program as a player runs it, over HTTPS, in a process and a folder of its own.
#pragma once

#include "server/game/cipher.h"
#include "server/listener/http_listener.h"
#include "tests/support/process.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rig {

/// A certificate made as the README says, with the openssl command, for these subject names. Throws when it cannot.
server::TlsFiles issueCertificate(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& names = "IP:127.0.0.1");

/// The build's jolvak-server on a free port, with a certificate of its own for 127.0.0.1; gone with this object.
class ServerProgram {
public:
    explicit ServerProgram(const std::string& address = "127.0.0.1");
    ~ServerProgram();
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    /// What it printed once it was listening: the first URL, and any others on lines of their own.
    const std::vector<std::string>& printed() const { return urls; }
    /// The first. Ends in a slash.
    const std::string& url() const { return urls.at(0); }
    int port() const;
    const std::filesystem::path& certificate() const { return tls.certificate; }
    const server::Cipher& cipher() const { return *shared; }
    pid_t pid() const { return program->pid(); }

private:
    std::filesystem::path folder;
    server::TlsFiles tls;
    std::unique_ptr<Process> program;
    std::vector<std::string> urls;
    std::unique_ptr<server::Cipher> shared;
};

} // namespace rig
