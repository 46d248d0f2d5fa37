/*
 * Reads and checks the members of a request, and moves amounts in and out of the account that the
 * reply then reports. A failed check throws a Refusal, so callers need no error paths of their
 * own.
 */
#include "server/game/call.h"

#include <charconv>

namespace server {

std::string Call::text(const char* name) const {
    const Json::Value& member = request[name];
    require(member.isString() && !member.asString().empty(), Refusal::Invalid);
    return member.asString();
}

int Call::number(const char* name) const {
    // A bare integer becomes text, so both forms pass the same test: "12a", "-1" and a number too
    // large for an int are all refused.
    const std::string digits = request[name].isInt() ? request[name].asString() : text(name);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    require(error == std::errc() && end == digits.data() + digits.size() && value >= 0, Refusal::Invalid);
    return value;
}

int Call::code(const char* name, item::Range range) const {
    const int value = number(name);
    require(range.contains(value), Refusal::Invalid);
    return value;
}

void Call::pay(Amount price) {
    require(account.count(price.item) >= price.count);
    account.items[price.item] -= price.count;
}

void Call::gain(Amount amount, Refusal refusal) {
    require(account.add(amount), refusal);
}

void Call::report(std::initializer_list<int> currencies) {
    static const std::map<int, const char*> members = {
        {item::Coins, "userCoin"}, {item::Gold, "userGold"}, {item::SingleCharms, "userPlayPoint"}};
    // A currency that is not in the map above makes `at` throw `std::out_of_range`.
    for (const int currency : currencies)
        reply[members.at(currency)] = account.count(currency);
}

} // namespace server
