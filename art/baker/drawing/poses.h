// Poses, which are tables of changes by part, and the in-betweens of animations.
#pragma once

#include "art/baker/entries.h"

#include <set>

namespace baker {

struct Pose {
    Json::Value parts = Json::objectValue; ///< Part name to an object of changes.
    std::set<std::string> required;        ///< The parts that the drawing must have.

    /// Lays a table of changes, short forms allowed, over this pose.
    void add(const Json::Value& table, bool partsAreRequired);
    void add(const Pose& other);
};

/// The named poses and animations that one manifest can use.
class PoseBook {
public:
    void add(const Json::Value& manifest);

    /// A name, a table, or a list of those.
    Pose pose(const Json::Value& description, const Scope& scope) const;
    /// The moment of the entry's "animate" that its round falls on.
    Pose inBetween(const Entry& entry) const;

private:
    void collect(const Json::Value& description, const Scope& scope, int depth, Pose& pose) const;

    Json::Value poses = Json::objectValue;
    Json::Value animations = Json::objectValue;
};

} // namespace baker
