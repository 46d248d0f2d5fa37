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
    case Json::uintValue: return value.isInt() ? std::to_string(value.asInt()) : "";
    case Json::realValue: return fmt::format("{:f}", value.asDouble());
    default: return "";
    }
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
    if (value.isObject())
        reply.object = std::move(value);
    return reply;
}

const Json::Value& Reply::member(std::string_view name) const {
    return object[std::string(name)];
}

std::string Reply::text(std::string_view name) const {
    return textOf(member(name));
}

int Reply::number(std::string_view name) const {
    return toInt(text(name));
}

std::vector<Reply> Reply::entries(std::string_view name) const {
    std::vector<Reply> found;
    if (const Json::Value& list = member(name); list.isArray()) {
        for (const Json::Value& element : list) {
            if (element.isObject())
                found.push_back(objectFromJsonValue(element));
        }
    }
    return found;
}

std::vector<int> Reply::numbers(std::string_view name) const {
    std::vector<int> found;
    if (const Json::Value& list = member(name); list.isArray()) {
        for (const Json::Value& element : list) {
            if (const std::string digits = textOf(element); !digits.empty())
                found.push_back(toInt(digits));
        }
    }
    return found;
}

} // namespace jolvak
