// A server reply, or one entry of a list in it. Reading never fails, whatever the server has sent.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

namespace jolvak {

/// Numbers read as their text and texts as their number. A flag, a null, an integer beyond 32 bits, and a list or an
/// object where a text is wanted, all count as missing, and what is missing reads as an empty text or 0.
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

    /// The objects of a list.
    std::vector<Reply> entries(std::string_view name) const;
    /// The numbers of a list.
    std::vector<int> numbers(std::string_view name) const;

private:
    static Reply objectFromJsonValue(Json::Value value);
    const Json::Value& member(std::string_view name) const;

    Json::Value object{Json::objectValue};
};

} // namespace jolvak
