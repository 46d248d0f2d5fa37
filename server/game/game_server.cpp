/*
 * Turns one posted body into one encrypted reply. `handle` decodes the body, looks up the route by
 * path and `clientStatus`, and has `answer` run that route inside a single database transaction. A
 * rule broken on the way is thrown as a `Refusal` and becomes an ordinary reply with a failure
 * status, while a `std::runtime_error` becomes an HTTP 500.
 */
#include "server/game/game_server.h"

#include "server/game/call.h"
#include "server/game/routes.h"

#include <fmt/core.h>
#include <json/reader.h>
#include <json/writer.h>

namespace server {
namespace {

enum HttpStatus { Ok = 200, BadRequest = 400, NotFound = 404, InternalError = 500 };

std::optional<Json::Value> parseObject(const std::string& text) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Set after `strictMode`, which overwrites the settings with its own. Deeper nesting makes the
    // reader throw.
    builder["stackLimit"] = 16;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value root;
        // Strict mode still lets an array be the root, and looking up a member by name needs an
        // object.
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject())
            return root;
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return std::nullopt;
}

std::string toText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// An unknown user and a code that does not begin with the account's key get the same refusal.
void signIn(Call& call) {
    std::optional<Account> account = call.database.findByUserId(call.text("userId"));
    require(account && call.text("requestCode").starts_with(account->accountKey), Refusal::Invalid);
    call.account = std::move(*account);
    call.account.regenerateCharms(call.now);
}

} // namespace

std::optional<Json::Value> GameServer::decode(std::string_view body) const {
    constexpr std::string_view kField = "data=";
    if (!body.starts_with(kField))
        return std::nullopt;
    const std::optional<std::string> text = cipher.decrypt(body.substr(kField.size()));
    return text ? parseObject(*text) : std::nullopt;
}

Response GameServer::handle(std::string_view path, std::string_view body) {
    const std::optional<Json::Value> request = decode(body);
    if (!request || !(*request)["clientStatus"].isString())
        return {BadRequest};
    const Route* route = findRoute(path, (*request)["clientStatus"].asString());
    if (!route)
        return {NotFound};
    try {
        return {Ok, cipher.encrypt(toText(answer(*route, *request)))};
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{} failed: {}\n", route->path, error.what());
        return {InternalError};
    }
}

Json::Value GameServer::answer(const Route& route, const Json::Value& request) {
    std::string status(route.success);
    Call call{.request = request, .database = database, .now = clock()};
    call.reply["serverStatus"] = status;
    try {
        database.transact([&] {
            // Such a route runs without a signed-in account, so nothing is written back for it
            // here.
            if (route.access == Access::Device)
                return route.answer(call);
            signIn(call);
            route.answer(call);
            database.update(call.account);
        });
    } catch (const Refusal refusal) {
        // Caught outside `transact`, so the refused request's changes are already undone. Only the
        // last character of the success status is replaced.
        status.back() = static_cast<char>(refusal);
        call.reply.clear();
        call.reply["serverStatus"] = status;
    }
    return call.reply;
}

} // namespace server
