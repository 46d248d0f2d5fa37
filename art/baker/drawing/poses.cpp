/*
 * Builds the pose of an entry from names, tables and lists, and works out the moments between the
 * key poses of an animation. Tables are first brought to one long form, so that later steps can
 * merge and blend them key by key. PoseBook looks up names, collects the pieces into a Pose with
 * later ones over earlier ones, and for animations blends the two keys around the current round. A
 * Pose also records which parts the drawing must have, which depends on where they were mentioned.
 */
#include "art/baker/drawing/poses.h"

#include "art/baker/support.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

Json::Value pairOf(const Json::Value& both) {
    Json::Value pair;
    pair.append(both);
    pair.append(both);
    return pair;
}

// A bare true becomes {"show": true}, other bare values become the text, and a scale of 2 becomes
// [2, 2]. Blending relies on this, since it only mixes lists of equal length.
Json::Value longForm(const Json::Value& change) {
    Json::Value result = change.isObject() ? change : Json::objectValue;
    if (!change.isObject())
        result[change.isBool() ? "show" : "text"] = change;
    if (result.isMember("scale") && result["scale"].isNumeric())
        result["scale"] = pairOf(result["scale"]);
    return result;
}

/// What a change is taken to be in a key pose that does not mention it.
Json::Value restingValue(const std::string& key) {
    if (key == "move" || key == "scale")
        return pairOf(key == "scale" ? 1 : 0);
    if (key == "rotate" || key == "skew")
        return 0;
    // Other keys have no resting value; null tells the caller so.
    return key == "opacity" ? 1 : Json::Value();
}

bool isColour(const Json::Value& value) {
    return value.isString() && value.asString().size() == 7 && value.asString()[0] == '#' &&
           value.asString().find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

// Mixes numbers, lists of equal length and six-digit colours. Anything else, such as a bool, keeps
// the earlier value until the next key. Halfway from #000000 to #ff8000 is #804000.
Json::Value blend(const Json::Value& from, const Json::Value& to, double share) {
    if (from.isNumeric() && to.isNumeric())
        return std::lerp(from.asDouble(), to.asDouble(), share);
    if (from.isArray() && to.isArray() && from.size() == to.size()) {
        Json::Value list;
        for (Json::ArrayIndex i = 0; i < from.size(); ++i)
            list.append(blend(from[i], to[i], share));
        return list;
    }
    if (isColour(from) && isColour(to)) {
        std::string colour = "#";
        for (const size_t at : {1, 3, 5}) {
            const auto channel = [at](const Json::Value& of) {
                return std::stoi(of.asString().substr(at, 2), nullptr, 16);
            };
            // A share from 0 to 1 keeps each channel within 0 to 255, and so within two digits.
            colour += fmt::format("{:02x}", std::lround(std::lerp(channel(from), channel(to), share)));
        }
        return colour;
    }
    return from;
}

Pose blend(const Pose& from, const Pose& to, double share) {
    Pose mentioned = from;
    mentioned.add(to);
    Pose result{.required = mentioned.required};
    for (const std::string& part : mentioned.parts.getMemberNames()) {
        Json::Value& changes = result.parts[part] = Json::objectValue;
        for (const std::string& key : mentioned.parts[part].getMemberNames()) {
            // A pivot that only one key mentions holds for both, or it would slide during the
            // move.
            const Json::Value rest = key == "pivot" ? mentioned.parts[part][key] : restingValue(key);
            const Json::Value start = from.parts[part].get(key, rest);
            // Text is held even when it is a number: blending 1 and 2 would show 1.5.
            if (key == "text" && !start.isNull())
                changes[key] = start;
            else if (!start.isNull())
                changes[key] = blend(start, to.parts[part].get(key, rest), share);
        }
    }
    return result;
}

double eased(double share, const std::string& ease) {
    if (ease == "smooth")
        return share * share * (3 - 2 * share);
    if (ease == "in")
        return share * share;
    if (ease == "out")
        return share * (2 - share);
    if (ease != "linear")
        fail("unknown ease \"{}\"", ease);
    return share;
}

const Json::Value& named(const Json::Value& book, const char* kind, const std::string& name) {
    // Looking up an absent name in a const Json::Value gives null without complaint, so it is
    // checked here.
    if (!book.isMember(name))
        fail("unknown {} \"{}\"", kind, name);
    return book[name];
}

} // namespace

void Pose::add(const Json::Value& table, bool partsAreRequired) {
    for (const std::string& part : table.getMemberNames()) {
        if (!parts.isMember(part))
            parts[part] = Json::objectValue;
        merge(parts[part], longForm(table[part]));
        if (partsAreRequired)
            required.insert(part);
    }
}

void Pose::add(const Pose& other) {
    merge(parts, other.parts);
    required.insert(other.required.begin(), other.required.end());
}

void PoseBook::add(const Json::Value& manifest) {
    for (const auto& [book, key] : {std::pair{&poses, "poses"}, std::pair{&animations, "animations"}})
        for (const std::string& name : manifest[key].getMemberNames())
            (*book)[name] = manifest[key][name];
}

Pose PoseBook::pose(const Json::Value& description, const Scope& scope) const {
    Pose result;
    collect(description, scope, 0, result);
    return result;
}

void PoseBook::collect(const Json::Value& description, const Scope& scope, int depth, Pose& pose) const {
    constexpr int kDeepest = 32;
    if (depth > kDeepest)
        fail("a pose is made of itself");
    // Each name goes one level deeper, which also ends circles of names. Lists keep the level.
    if (description.isString())
        collect(substitute(named(poses, "pose", description.asString()), scope.variables), scope, depth + 1, pose);
    else if (description.isArray())
        for (const Json::Value& piece : description)
            collect(piece, scope, depth, pose);
    else
        pose.add(description, depth == 0);
}

Pose PoseBook::inBetween(const Entry& entry) const {
    const Scope& scope = entry.scope;
    Json::Value animation = entry.keys["animate"];
    const bool isNamed = animation.isString();
    if (isNamed)
        animation = substitute(named(animations, "animation", animation.asString()), scope.variables);

    std::map<double, Pose> keys;
    // Lists use the index as time, objects the number in the name. The map sorts by value, so "10"
    // comes after "2".
    for (auto key = animation.begin(); key != animation.end(); ++key)
        collect(*key, scope, isNamed ? 1 : 0, keys[animation.isArray() ? key.index() : std::stod(key.name())]);
    if (keys.empty())
        fail("an animation needs a key pose");

    // A loop stops one step short of the last key, where its first frame follows again. With keys
    // at 0 and 1 and 4 rounds, round 1 falls on 0.25 in a loop and on 1/3 otherwise. The minimum
    // of 1 prevents a division by zero for a single round.
    const int steps = std::max(1, entry.keys["loop"].asBool() ? scope.rounds : scope.rounds - 1);
    const double first = keys.begin()->first;
    const double time = first + (keys.rbegin()->first - first) * scope.round / steps;
    // A frame that falls on a key must not miss it by a rounding error.
    const auto after = keys.upper_bound(time + 1e-9);
    const auto before = std::prev(after);
    if (after == keys.end())
        return before->second;
    // The tolerance above can pick a key slightly later than time, hence the lower limit of 0. The
    // ease applies between two neighbouring keys, not over the whole animation.
    const double share = std::max(0.0, time - before->first) / (after->first - before->first);
    return blend(before->second, after->second, eased(share, entry.keys.get("ease", "smooth").asString()));
}

} // namespace baker
