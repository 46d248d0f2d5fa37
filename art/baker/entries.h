// Expands the entries of a manifest: "for" loops, groups, and the {variables} in their strings.
#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

namespace baker {

using Variables = std::map<std::string, Json::Value>;

/// What an entry stands in: the variables so far, and the round of the nearest loop.
struct Scope {
    Variables variables;
    int round = 0;
    int rounds = 1;
};

/// One innermost entry with the keys of its groups. Its "layers" are left as written, to be expanded in `scope`.
struct Entry {
    Json::Value keys;
    Scope scope;
};

/// `groupKey` names the list through which a group holds its members.
std::vector<Entry> expandEntries(const Json::Value& list, const char* groupKey, const Scope& scope = {});

Json::Value substitute(const Json::Value& value, const Variables& variables);

/// Copies the members of `from` over those of `into`, merging where both are objects.
void merge(Json::Value& into, const Json::Value& from);

/// Catches misspelt keys.
void checkKeys(const Json::Value& object, std::initializer_list<std::string_view> allowed);

} // namespace baker
