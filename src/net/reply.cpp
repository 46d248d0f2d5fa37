/*
 * Turns JSON text into a Reply and reads its members in two ways. The lenient one, text and
 * number, goes through textOf and gives an empty text or 0 for what it cannot read. The strict
 * one, integer, entries and numbers, checks the kind of each value and gives nullopt. Both look a
 * name up through member, which relies on the held value being an object.
 */
#include "net/reply.h"

#include "state/util/text.h"

#include <fmt/core.h>
#include <json/reader.h>

#include <memory>

namespace jolvak {
namespace {

std::string textOf(const Json::Value& value) {
    switch (value.type()) {
    case Json::stringValue: return value.asString();
    case Json::intValue:
    // asInt throws beyond its range, so isInt is asked first: 3000000000 gives an empty text.
    case Json::uintValue: return value.isInt() ? std::to_string(value.asInt()) : "";
    case Json::realValue: return fmt::format("{:f}", value.asDouble());
    default: return "";
    }
}

std::optional<int> integerOf(const Json::Value& value) {
    // isInt also takes a real without a fraction: 3.0 is 3 here, though textOf writes it as
    // "3.000000".
    if (value.isInt())
        return value.asInt();
    if (!value.isString())
        return std::nullopt;
    const std::string text = value.asString();
    // Only the very text that a number writes, so that "12ab", " 7" and "+3" are taken for what they are.
    const int number = toInt(text);
    // A text too large for an int fails too, since no int writes it, and so does "007", which
    // comes back as "7".
    return !text.empty() && std::to_string(number) == text ? std::optional(number) : std::nullopt;
}

} // namespace

Reply Reply::parse(std::string_view json) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (reader->parse(json.data(), json.data() + json.size(), &root, &errors))
            return objectFromJsonValue(std::move(root));
    } catch (const Json::Exception& tooDeep) {
        // The reader throws on nesting beyond its limit instead of returning false; caught here,
        // it ends in an empty reply like other bad text.
        errors = tooDeep.what();
    }
    fmt::print("Failed to parse configuration\n{}", errors);
    return {};
}

Reply Reply::ofMembers(std::string_view members) {
    return parse(fmt::format("{{{}}}", members));
}

Reply Reply::objectFromJsonValue(Json::Value value) {
    Reply reply;
    // Anything else, such as a list at the root, leaves the default empty object in place, so that
    // `object` can be indexed by name.
    if (value.isObject())
        reply.object = std::move(value);
    return reply;
}

const Json::Value& Reply::member(std::string_view name) const {
    // The const operator[] gives a shared null for an unknown name and adds nothing.
    return object[std::string(name)];
}

std::string Reply::text(std::string_view name) const {
    return textOf(member(name));
}

int Reply::number(std::string_view name) const {
    return toInt(text(name));
}

bool Reply::contains(std::string_view name) const {
    return !member(name).isNull();
}

bool Reply::holdsText(std::string_view name) const {
    const Json::Value& value = member(name);
    return value.isString() || value.isInt();
}

std::optional<int> Reply::integer(std::string_view name) const {
    return integerOf(member(name));
}

std::optional<std::vector<Reply>> Reply::entries(std::string_view name) const {
    const Json::Value& list = member(name);
    if (!list.isArray())
        return std::nullopt;
    std::vector<Reply> found;
    for (const Json::Value& element : list) {
        if (!element.isObject())
            return std::nullopt;
        found.push_back(objectFromJsonValue(element));
    }
    return found;
}

std::optional<std::vector<int>> Reply::numbers(std::string_view name) const {
    const Json::Value& list = member(name);
    if (!list.isArray())
        return std::nullopt;
    std::vector<int> found;
    for (const Json::Value& element : list) {
        const std::optional<int> number = integerOf(element);
        if (!number)
            return std::nullopt;
        found.push_back(*number);
    }
    return found;
}

} // namespace jolvak
