// A display of its own, with a real mouse and keyboard, and the programs that run on it.
#pragma once

#include "engine/base/geometry.h"
#include "tests/support/process.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rig {

/// Points and boxes are in pixels from the top left.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height, const std::filesystem::path& scratchFolder);

    const std::string& display() const { return name; }
    const Process& displayServer() const { return *server; }
    /// A new server in place of one that has ended, as a log-in after a crashed display starts.
    void restart();

    void click(engine::Vec2 point) const;
    void type(const std::string& text) const;
    void pressKey(const std::string& key) const;

    std::vector<engine::Color3> pixels(const engine::Rect& box) const;
    engine::Color3 averageColour(const engine::Rect& box) const;

private:
    void send(const std::string& events) const;

    std::filesystem::path folder;
    int width = 0;
    int height = 0;
    std::optional<Process> server;
    std::string name;
};

} // namespace rig
