// One request while it is answered: its members, its account and its reply.
#pragma once

#include "server/game/account.h"

#include <json/value.h>

#include <algorithm>

namespace server {

class Database;

/// Thrown to refuse a request, which undoes all that it changed. The value is the last digit of "serverStatus".
enum class Refusal : char {
    NotAllowed = '2', ///< a short balance, a level at its cap, a repeated claim, a name that is taken, no run open
    Invalid = '3',    ///< a missing or impossible member, an unknown user, a count past what the game can read
    /// A purchase key, or a run start's request code, that came before with another body: a device that sends one
    /// has lost count, and what it asks now is not what was carried out then.
    KeyReused = '4',
};

inline void require(bool condition, Refusal refusal = Refusal::NotAllowed) {
    if (!condition)
        throw refusal;
}

struct Call {
    /// A member that is not empty.
    std::string text(const char* name) const;
    /// A member that is not negative, bare or in quotes.
    int number(const char* name) const;
    int code(const char* name, item::Range range) const;

    /// The row of `table` whose code the member gives.
    template <class Row, std::size_t size>
    const Row& row(const char* name, const Row (&table)[size]) const {
        const Row* found = std::ranges::find(table, number(name), &Row::code);
        require(found != std::end(table), Refusal::Invalid);
        return *found;
    }

    void pay(Amount price);
    /// Refuses an amount that would take the count past what the game can read.
    void gain(Amount amount, Refusal refusal = Refusal::Invalid);

    /// Puts the balances of these currencies into the reply.
    void report(std::initializer_list<int> currencies);

    const Json::Value& request;
    Database& database;
    std::time_t now = 0;
    Account account; ///< stored afterwards; blank for the requests that come before a login
    Json::Value reply;
};

} // namespace server
