// A display of its own, with a real mouse and keyboard, and the programs that run on it.
#pragma once

#include "engine/geometry.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rig {

/// A shell command in a process group of its own, which is ended with it.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return id; }
    /// Nothing while it runs.
    std::optional<int> exitCode();
    /// Whether anything that it started is still running.
    bool hasSurvivors() const;

private:
    pid_t id = 0;
    std::optional<int> code;
};

/// Points and boxes are in pixels from the top left.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height, const std::filesystem::path& scratchFolder);

    const std::string& display() const { return name; }

    void click(engine::Vec2 point) const;
    void type(const std::string& text) const;
    void pressKey(const std::string& key) const;

    std::vector<engine::Color3> pixels(const engine::Rect& box) const;
    engine::Color3 averageColour(const engine::Rect& box) const;

private:
    void send(const std::string& events) const;

    std::filesystem::path folder;
    Process server;
    std::string name;
};

} // namespace rig
