#include "tests/support/server/test_server.h"

#include "engine/base/clock.h"
#include "server/game/game_server.h"

#include <fmt/core.h>

#include <condition_variable>

namespace rig {
namespace {

/// It shares the game's process, and each thread would take a malloc arena of its own. The game has three lanes of
/// requests, and a test may hold a late reply on each.
constexpr server::ListenerLimits kOnePlayersLimits{.ioThreads = 1, .handlerThreads = 4};

} // namespace

struct TestServer::Parts {
    struct Script {
        int times = 0;
        std::optional<Fault> fault;
        std::string reply;
    };

    Script take(std::string_view path, std::string_view body) {
        const std::scoped_lock lock(mutex);
        requests.push_back({std::string(path), game->decode(body).value_or(Json::Value())});
        Script& script = scripts[std::string(path)];
        if (script.times > 0)
            return {script.times--, script.fault, script.reply};
        const std::optional<Fault> fault = chooseFault ? chooseFault(requests.back()) : std::nullopt;
        return {fault ? 1 : 0, fault};
    }

    server::Response handle(std::string_view path, std::string_view body) {
        const int releasesBefore = releases;
        const Script script = take(path, body);
        if (script.times == 0)
            return game->handle(path, body);
        if (!script.fault)
            return {200, cipher.encrypt(script.reply)};

        switch (*script.fault) {
        case Fault::Http500: return {500};
        case Fault::EmptyBody: return {200};
        case Fault::Garbage: return {200, "<html>\xff\xfe not a reply"};
        case Fault::UnknownStatus: return {200, cipher.encrypt(R"({"serverStatus":"ZZS9999"})")};
        case Fault::LostReply: game->handle(path, body); return {504};
        case Fault::CutReply:
        case Fault::LateReply: break;
        }
        server::Response response = game->handle(path, body);
        if (script.fault == Fault::CutReply)
            return {200, response.body.substr(0, response.body.size() / 2)};
        std::unique_lock lock(mutex);
        isKeeping = isKeeping || releases == releasesBefore;
        released.wait(lock, [&] { return releases != releasesBefore || stopping; });
        return response;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("jolvak-server-" + server::randomToken());
    const server::Cipher cipher = server::Cipher::withRandomKey();
    int port = 0;
    std::optional<server::TlsFiles> tls;

    std::mutex mutex;
    std::vector<Request> requests;
    std::map<std::string, Script> scripts;
    std::function<std::optional<Fault>(const Request&)> chooseFault;
    std::condition_variable released;
    std::atomic<int> releases = 0;
    std::atomic<bool> isKeeping = false;
    bool stopping = false;

    std::optional<server::Database> database;
    std::optional<server::GameServer> game;
    std::optional<server::HttpListener> listener;
};

TestServer::TestServer() : parts(std::make_unique<Parts>()) {
    std::filesystem::create_directory(parts->folder);
    start();
}

TestServer::~TestServer() {
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(parts->folder, ignored);
}

std::string TestServer::url() const {
    return fmt::format("{}://127.0.0.1:{}/", parts->tls ? "https" : "http", parts->port);
}

const server::Cipher& TestServer::cipher() const {
    return parts->cipher;
}

void TestServer::stop() {
    {
        const std::scoped_lock lock(parts->mutex);
        parts->stopping = true;
        parts->isKeeping = false;
    }
    parts->released.notify_all();
    parts->listener.reset();
    parts->stopping = false;
}

void TestServer::start() {
    stop();
    parts->database.emplace(parts->folder / "accounts.sqlite");
    parts->game.emplace(*parts->database, parts->cipher, engine::clock::now);
    parts->listener.emplace(
        "127.0.0.1", parts->port, [self = parts.get()](auto path, auto body) { return self->handle(path, body); },
        parts->tls, kOnePlayersLimits);
    parts->port = parts->listener->port();
}

void TestServer::serveHttps(const server::TlsFiles& files) {
    parts->tls = files;
    start();
}

server::Account TestServer::edit(const std::string& deviceId, const std::function<void(server::Account&)>& change,
                                 const std::string& name) {
    server::Database& database = *parts->database;
    server::Account account;
    database.transact([&] {
        account = database.findByDevice(deviceId).value_or(server::Account::open(name, engine::clock::now()));
        if (account.id == 0)
            database.insert(account, deviceId);
        change(account);
        database.update(account);
    });
    return account;
}

server::Account TestServer::seed(const std::string& deviceId, const std::map<int, int>& items,
                                 const std::string& name) {
    const auto setCounts = [&](server::Account& account) {
        for (const auto& [code, count] : items)
            account.items[code] = count;
    };
    return edit(deviceId, setCounts, name);
}

void TestServer::seedRanking(int count) {
    for (int place = 1; place <= count; ++place) {
        const auto setResult = [&](server::Account& rival) {
            rival.bestScore = (count - place + 1) * 1000;
            rival.picture = 1 + place % 10;
            rival.hero = jolvak::item::Heroes.first + place % 5;
            rival.pet = place % 3 == 0 ? 0 : jolvak::item::Pets.first + place % 24;
        };
        edit(fmt::format("rival-{}", place), setResult, fmt::format("Rival{}", place));
    }
}

server::Account TestServer::account(const std::string& deviceId) const {
    std::optional<server::Account> found;
    parts->database->transact([&] { found = parts->database->findByDevice(deviceId); });
    return found.value();
}

std::vector<TestServer::Request> TestServer::requests(std::string_view path) const {
    const std::scoped_lock lock(parts->mutex);
    std::vector<Request> found = parts->requests;
    std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
    return found;
}

std::vector<std::string> TestServer::paths() const {
    std::vector<std::string> found;
    for (const Request& request : requests())
        found.push_back(request.path);
    return found;
}

void TestServer::forgetRequests() {
    const std::scoped_lock lock(parts->mutex);
    parts->requests.clear();
}

void TestServer::fail(const std::string& path, Fault fault, int times) {
    const std::scoped_lock lock(parts->mutex);
    parts->scripts[path] = {times, fault};
}

void TestServer::replyWith(const std::string& path, const std::string& json, int times) {
    const std::scoped_lock lock(parts->mutex);
    parts->scripts[path] = {times, std::nullopt, json};
}

void TestServer::chooseFaults(std::function<std::optional<Fault>(const Request&)> choose) {
    const std::scoped_lock lock(parts->mutex);
    parts->chooseFault = std::move(choose);
}

void TestServer::mend() {
    const std::scoped_lock lock(parts->mutex);
    parts->scripts.clear();
    parts->chooseFault = nullptr;
}

bool TestServer::isKeepingAReply() const {
    return parts->isKeeping;
}

void TestServer::releaseLateReplies() {
    const std::scoped_lock lock(parts->mutex);
    ++parts->releases;
    parts->isKeeping = false;
    parts->released.notify_all();
}

} // namespace rig
