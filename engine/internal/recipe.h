// The two halves of an action: what is to be done, and one run of it.
#pragma once

#include "engine/actions/action.h"

#include <optional>

namespace engine {

class Node;

class Runner {
public:
    /// The time left over when the action ended within `dt`; nothing while it goes on.
    using Rest = std::optional<double>;

    virtual ~Runner() = default;
    virtual Rest advance(double dt) = 0;
};

struct RunContext {
    Node& node;
    /// Raised when a call-back stops the action that is calling it; what follows must then not happen.
    const bool& stopped;
};

class Recipe {
public:
    virtual ~Recipe() = default;

    /// Reads the node's state, so it is called only when the action's turn has come.
    virtual std::unique_ptr<Runner> start(RunContext context, double duration) const = 0;
    virtual std::optional<Action> reverse() const { return std::nullopt; }

    /// `stretch` scales the action's duration.
    static std::unique_ptr<Runner> run(const Action& action, RunContext context, double stretch = 1) {
        return action.recipe->start(context, action.duration * stretch);
    }
    static double durationOf(const Action& action) { return action.duration; }
};

} // namespace engine
