// A request to the game server. The input is a path, a line feed and a body; the body is tried as it stands, and then
// encrypted, as a client that holds the key would send it.
#include "server/game/game_server.h"

namespace {

server::Account richPlayer() {
    server::Account account = server::Account::open("Player", 0);
    account.userId = "user";
    account.accountKey = "key";
    account.items[jolvak::item::Coins] = 1'000'000;
    account.items[jolvak::item::Gold] = 10'000;
    return account;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    const std::size_t pathEnd = input.find('\n');
    if (pathEnd == std::string_view::npos)
        return 0;
    const std::string_view path = input.substr(0, pathEnd);
    const std::string_view body = input.substr(pathEnd + 1);

    static const server::Cipher cipher = server::Cipher::withRandomKey();
    server::Database database(":memory:");
    server::Account player = richPlayer();
    database.insert(player, "device");
    server::GameServer gameServer(database, cipher, [] { return std::time_t{1000}; });
    gameServer.handle(path, body);
    gameServer.handle(path, "data=" + cipher.encrypt(body));
    return 0;
}
