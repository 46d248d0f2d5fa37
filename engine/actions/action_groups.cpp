// The actions that are made of other actions.
#include "engine/actions/action.h"
#include "engine/internal/recipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

/// How much a group's parts are stretched when it is given `duration` in place of its `natural` one.
double stretchOf(double duration, double natural) {
    // A group of 2 seconds that is given 3 stretches its parts by 1.5. No useful factor exists for
    // a natural duration of 0 or infinity, so such parts keep their own times.
    return natural > 0 && std::isfinite(natural) ? duration / natural : 1;
}

// Turns each action round but leaves their order alone; a series has to reverse the order itself.
std::vector<Action> eachReversed(std::vector<Action> actions) {
    for (Action& action : actions)
        action = action.reverse();
    return actions;
}

/// Its steps one after the other, a number of times over.
class Series : public Recipe {
public:
    Series(std::vector<Action> actions, double count) : steps(std::move(actions)), rounds(count) {
        for (const Action& step : steps)
            roundTime += durationOf(step);
    }

    // Steps that are empty or run 0 times become the action that does nothing, so a `Run` can rely
    // on having a step at index 0.
    static Action make(std::vector<Action> steps, double rounds) {
        if (steps.empty() || rounds == 0)
            return {};
        const auto series = std::make_shared<Series>(std::move(steps), rounds);
        return {series, series->naturalDuration()};
    }

    std::unique_ptr<Runner> start(RunContext context, double duration) const override {
        return std::make_unique<Run>(*this, context, stretchOf(duration, naturalDuration()));
    }
    std::optional<Action> reverse() const override {
        return make(eachReversed({steps.rbegin(), steps.rend()}), rounds);
    }

private:
    class Run : public Runner {
    public:
        Run(const Series& what, RunContext where, double factor) : series(what), context(where), stretch(factor) {}

        // Goes through as many steps as `dt` covers, each getting what the one before left over.
        // With steps of 0.25 and 1 second, a `dt` of 0.5 ends the first and moves the second on by
        // 0.25.
        Rest advance(double dt) override {
            while (!context.stopped) {
                // A step is started only when its turn comes, so it finds the node as the earlier
                // steps left it.
                if (!current)
                    current = run(series.steps[index], context, stretch);
                const Rest rest = current->advance(dt);
                if (!rest)
                    break;
                dt = *rest;
                current.reset();
                if (++index < series.steps.size())
                    continue;
                index = 0;
                if (++round >= series.rounds)
                    return dt;
                // Such rounds use up no time, so an endless repeat would otherwise never leave
                // this loop.
                if (series.roundTime * stretch == 0)
                    break; // rounds that take no time run one a frame
            }
            return std::nullopt;
        }

    private:
        // Refers to the recipe without owning it, so the recipe must outlive the run.
        const Series& series;
        RunContext context;
        double stretch;
        std::unique_ptr<Runner> current;
        std::size_t index = 0;
        double round = 0;
    };

    // Infinity is handled apart, because infinite rounds of 0 seconds would multiply to NaN.
    double naturalDuration() const { return rounds == kForever ? kForever : roundTime * rounds; }

    std::vector<Action> steps;
    // A double, so that it can hold infinity, which the count of rounds never reaches.
    double rounds;
    double roundTime = 0;
};

class Parallel : public Recipe {
public:
    explicit Parallel(std::vector<Action> actions) : parts(std::move(actions)) {}

    double longest() const {
        double time = 0;
        for (const Action& part : parts)
            time = std::max(time, durationOf(part));
        return time;
    }

    // All parts share one factor and keep their proportions: parts of 1 and 2 seconds in a group
    // given 4 take 2 and 4.
    std::unique_ptr<Runner> start(RunContext context, double duration) const override {
        auto group = std::make_unique<Run>(context);
        for (const Action& part : parts)
            group->running.push_back(run(part, context, stretchOf(duration, longest())));
        return group;
    }
    std::optional<Action> reverse() const override { return act::spawn(eachReversed(parts)); }

private:
    struct Run : Runner {
        explicit Run(RunContext where) : context(where) {}

        // Ended parts are dropped, and the group ends with its last one. The time left over is the
        // smallest rest of this frame, as that belongs to the part that ended last: rests of 0.25
        // and 0.125 give 0.125. An empty group returns all of `dt`.
        Rest advance(double dt) override {
            double leastRest = dt;
            for (auto part = running.begin(); part != running.end() && !context.stopped;) {
                const Rest rest = (*part)->advance(dt);
                leastRest = std::min(leastRest, rest.value_or(dt));
                part = rest ? running.erase(part) : part + 1;
            }
            return running.empty() ? Rest(leastRest) : std::nullopt;
        }

        RunContext context;
        std::vector<std::unique_ptr<Runner>> running;
    };

    std::vector<Action> parts;
};

/// Runs its action on a clock that is bent by a curve.
class Eased : public Recipe {
public:
    using Curve = std::function<float(float)>;

    Eased(Action action, Curve bend) : inner(std::move(action)), curve(std::move(bend)) {}

    std::unique_ptr<Runner> start(RunContext context, double duration) const override {
        return std::make_unique<Run>(run(inner, context, stretchOf(duration, durationOf(inner))), curve, duration);
    }
    std::optional<Action> reverse() const override {
        // Mirrors the curve in time and value, so that the way back retraces the way there. For
        // p^2, progress 0.5 gives 1 - 0.25 = 0.75.
        return act::ease(inner.reverse(), [forwards = curve](float p) { return 1 - forwards(1 - p); });
    }

private:
    class Run : public Runner {
    public:
        Run(std::unique_ptr<Runner> action, const Curve& bend, double seconds)
            : inner(std::move(action)), curve(bend), duration(seconds) {}

        Rest advance(double dt) override {
            elapsed += dt;
            // For p^2 over 2 seconds, 1 second elapsed is 0.5 on the bent clock and 1.5 seconds
            // are 1.125, so the inner action advances by 0.625. From the end on the real time
            // counts, which makes the inner action finish with the right rest and avoids dividing
            // by a duration of 0.
            const double bent = elapsed < duration ? duration * curve(static_cast<float>(elapsed / duration)) : elapsed;
            return inner->advance(bent - std::exchange(bentElapsed, bent));
        }

    private:
        std::unique_ptr<Runner> inner;
        // Belongs to the recipe, which must outlive the run.
        const Curve& curve;
        double duration;
        double elapsed = 0;
        double bentElapsed = 0;
    };

    Action inner;
    Curve curve;
};

} // namespace

namespace act {

Action sequence(std::vector<Action> steps) {
    return Series::make(std::move(steps), 1);
}

Action repeat(Action action, std::uint32_t times) {
    return Series::make({std::move(action)}, times);
}

Action repeatForever(Action action) {
    return Series::make({std::move(action)}, kForever);
}

Action spawn(std::vector<Action> parts) {
    const auto group = std::make_shared<Parallel>(std::move(parts));
    return {group, group->longest()};
}

Action ease(Action action, std::function<float(float)> curve) {
    // Read before the action is moved from below.
    const double duration = Recipe::durationOf(action);
    return {std::make_shared<Eased>(std::move(action), std::move(curve)), duration};
}

} // namespace act
} // namespace engine
