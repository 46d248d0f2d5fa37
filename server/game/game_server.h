// The game server without its socket: an encrypted request in, an encrypted reply out.
#pragma once

#include "server/game/cipher.h"
#include "server/game/database.h"
#include "server/listener/http_listener.h"

#include <json/value.h>

namespace server {

struct Route;

/// Each request is one transaction. Safe on any thread.
class GameServer {
public:
    using Clock = std::function<std::time_t()>;

    GameServer(Database& accounts, Cipher sharedCipher, Clock wallClock)
        : database(accounts), cipher(std::move(sharedCipher)), clock(std::move(wallClock)) {}

    /// A request that breaks a rule is answered with a failure status; one that cannot be read, with an HTTP error.
    Response handle(std::string_view path, std::string_view body);

    /// The JSON object in a posted body; empty when there is none under this key.
    std::optional<Json::Value> decode(std::string_view body) const;

private:
    Json::Value answer(const Route& route, const Json::Value& request);

    Database& database;
    Cipher cipher;
    Clock clock;
};

} // namespace server
