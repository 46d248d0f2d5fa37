#include "tests/support/server/server_program.h"

#include <fmt/core.h>

#include <fstream>
#include <thread>

namespace rig {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kStartPatience = 20s;
/// Far above what it needs, so that a fault that makes it grow without end ends the server rather than the machine.
/// The address sanitizer's shadow is more than any such limit leaves room for, so its builds run without one.
#ifdef __SANITIZE_ADDRESS__
const std::string kDataLimit;
#else
constexpr int kDataLimitMegabytes = 2048;
const std::string kDataLimit = fmt::format("ulimit -d {} && ", kDataLimitMegabytes * 1024);
#endif

} // namespace

server::TlsFiles issueCertificate(const fs::path& folder, const std::string& name, const std::string& names) {
    const server::TlsFiles files{folder / (name + ".crt"), folder / (name + ".key")};
    const int made = std::system(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
                                             "-nodes -days 2 -subj /CN={} -addext subjectAltName={} "
                                             "-keyout '{}' -out '{}' 2>/dev/null",
                                             name, names, files.key.string(), files.certificate.string())
                                     .c_str());
    if (made != 0)
        throw std::runtime_error("openssl could not make a certificate");
    return files;
}

ServerProgram::ServerProgram(const std::string& address, const ServerData& prepare)
    : folder(fs::temp_directory_path() / ("jolvak-program-" + server::randomToken())) {
    fs::create_directory(folder);
    tls = issueCertificate(folder, "server");
    if (prepare)
        prepare(folder / "data");
    // The tests' executable lies beside the game's programs.
    const fs::path program = fs::path(JOLVAK_RESOURCE_DIR).parent_path() / "jolvak-server";
    const fs::path printed = folder / "url";
    this->program = std::make_unique<Process>(
        fmt::format("{}ASAN_OPTIONS=quarantine_size_mb=0:malloc_context_size=0:max_"
                    "redzone=16 exec '{}' --data-dir '{}' --address '{}' "
                    "--cert '{}' --key '{}' >'{}' 2>'{}'",
                    kDataLimit, program.string(), (folder / "data").string(), address, tls.certificate.string(),
                    tls.key.string(), printed.string(), (folder / "log").string()));
    // It prints all its lines at once.
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    while (urls.empty() && !this->program->exitCode() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        std::ifstream lines(printed);
        for (std::string line; std::getline(lines, line);)
            urls.push_back(line);
    }
    if (urls.empty())
        throw std::runtime_error("the server program has not started");
    shared = std::make_unique<server::Cipher>(server::Cipher::fromKeyFile(folder / "data" / "cipher.key"));
}

ServerProgram::~ServerProgram() {
    program.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

int ServerProgram::port() const {
    return std::stoi(url().substr(url().rfind(':') + 1));
}

} // namespace rig
