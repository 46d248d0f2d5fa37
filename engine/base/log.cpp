/*
 * Hands each line to the sink if one is set, and otherwise to the error stream. One lock guards
 * the sink, the verbose flag and the set of missing resources already reported.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine::log {
namespace {

struct State {
    // Recursive because missing holds it while it calls write, and a sink may itself log.
    std::recursive_mutex mutex;
    Sink sink;
    bool verbose = false;
    std::set<std::string> reported;
};

State& state() {
    static State instance;
    return instance;
}

} // namespace

void setSink(Sink sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
    // A new sink hears again of what was reported to the last one.
    state().reported.clear();
}

void setVerbose(bool verbose) {
    const std::scoped_lock lock(state().mutex);
    state().verbose = verbose;
}

void write(Level level, std::string_view line) {
    const std::scoped_lock lock(state().mutex);
    // A sink gets debug lines too, whatever the verbose flag says.
    if (state().sink)
        state().sink(level, line);
    else if (level != Level::Debug || state().verbose)
        // Not fmt::print, which throws once the terminal or the pipe has gone.
        std::fputs(fmt::format("{}{}", line, line.ends_with('\n') ? "" : "\n").c_str(), stderr);
}

void missing(std::string_view kind, std::string_view name) {
    const std::scoped_lock lock(state().mutex);
    const auto [line, isNew] = state().reported.insert(fmt::format("Missing {}: {}", kind, name));
    if (isNew)
        write(Level::Missing, *line);
}

} // namespace engine::log
