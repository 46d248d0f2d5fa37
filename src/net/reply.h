// A server reply, or one entry of a list in it. Reading never fails, whatever the server has sent.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jolvak {

/// Numbers read as their text and texts as their number. A flag, a null, an integer beyond 32 bits, and a list or an
/// object where a text is wanted, all count as missing, and what is missing reads as an empty text or 0. Whether a
/// reply holds what its handler reads is for `replyIsWhole` to say, before anything of it is applied.
class Reply {
public:
    /// Empty when the text is not a JSON object.
    static Reply parse(std::string_view json);
    /// Of members without their braces.
    static Reply ofMembers(std::string_view members);

    std::string status() const { return text("serverStatus"); }

    bool has(std::string_view name) const { return !text(name).empty(); }
    std::string text(std::string_view name) const;
    int number(std::string_view name) const;

    /// There is a member of that name, and it is not null.
    bool contains(std::string_view name) const;
    /// A text, or a number of 32 bits, which reads as its text.
    bool holdsText(std::string_view name) const;
    /// A number of 32 bits, or a text of nothing but one ("-12"). Empty for anything else, such as "12ab" or 2.5.
    std::optional<int> integer(std::string_view name) const;

    // A list is read whole or not at all: empty when it is missing, is no list, or holds one element of another kind.

    /// The objects of a list.
    std::optional<std::vector<Reply>> entries(std::string_view name) const;
    /// The whole numbers of a list, each as `integer` reads it.
    std::optional<std::vector<int>> numbers(std::string_view name) const;

private:
    static Reply objectFromJsonValue(Json::Value value);
    const Json::Value& member(std::string_view name) const;

    Json::Value object{Json::objectValue};
};

} // namespace jolvak
