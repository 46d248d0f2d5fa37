/*
 * Runs an Xvfb server, sends it input through xdotool, and reads its screen from the frame buffer
 * file that the server keeps in the scratch folder. restart, which the constructor calls, learns
 * the display's name, and each xdotool call is given that name as DISPLAY. Colours come from
 * decoding the window dump in that file.
 */
#include "tests/support/desktop/virtual_desktop.h"

#include "engine/platform/files.h"

#include <endian.h>
#include <fmt/core.h>

#include <cstring>
#include <thread>

namespace rig {
namespace {

/// The 32-bit words of a window dump's header.
enum class DumpField { HeaderBytes = 0, BytesPerLine = 12, Colours = 19 };

constexpr std::size_t kBytesPerColour = 12;
constexpr std::size_t kBytesPerPixel = 4;
constexpr std::chrono::seconds kToolPatience{20};
constexpr std::chrono::seconds kStartPatience{60};

std::size_t fieldOf(const std::string& dump, DumpField field) {
    std::uint32_t word = 0;
    // The header's words are big-endian whatever the host's order. Field 12, for example, starts
    // at byte 48.
    std::memcpy(&word, &dump.at(static_cast<std::size_t>(field) * sizeof word), sizeof word);
    return be32toh(word);
}

} // namespace

VirtualDesktop::VirtualDesktop(int pixelsWide, int pixelsHigh, const std::filesystem::path& scratchFolder)
    : folder(scratchFolder), width(pixelsWide), height(pixelsHigh) {
    restart();
}

void VirtualDesktop::restart() {
    server.reset();
    // A file left by the previous server would be taken for the new one's answer.
    std::filesystem::remove(folder / "display");
    name.clear();
    // The server picks a free display number and writes it to descriptor 1, here the file
    // "display". Without -noreset it would reset itself whenever its last client left, as xdotool
    // does after each call.
    server.emplace(
        fmt::format("cd '{}' && exec Xvfb -displayfd 1 -noreset -fbdir . -screen 0 {}x{}x24 >display 2>xvfb.log",
                    folder.string(), width, height));
    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    // The newline shows that the number is complete: ":1" may be the beginning of ":12\n". It is
    // cut off after the loop.
    while (!name.ends_with('\n')) {
        if (server->exitCode() || std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Xvfb has failed: " + engine::files::read(folder / "xvfb.log").value_or(""));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        name = ":" + engine::files::read(folder / "display").value_or("");
    }
    name.pop_back();
}

void VirtualDesktop::send(const std::string& events) const {
    // A display that has stopped answering would hold xdotool for good.
    Process tool(fmt::format("DISPLAY={} exec xdotool {}", name, events));
    if (tool.wait(kToolPatience) != 0)
        throw std::runtime_error("xdotool has failed on " + events);
}

void VirtualDesktop::click(engine::Vec2 point) const {
    send(fmt::format("mousemove {:.0f} {:.0f} mousedown 1 sleep 0.05 mouseup 1", point.x, point.y));
}

void VirtualDesktop::type(const std::string& text) const {
    send("type " + text);
}

void VirtualDesktop::pressKey(const std::string& key) const {
    send("key " + key);
}

std::vector<engine::Color3> VirtualDesktop::pixels(const engine::Rect& box) const {
    const std::string dump = engine::files::read(folder / "Xvfb_screen0").value();
    // The pixels follow the header and the colour table. With a header of 160 bytes and 256
    // colours they start at 160 + 256 * 12 = 3232.
    const std::size_t first =
        fieldOf(dump, DumpField::HeaderBytes) + fieldOf(dump, DumpField::Colours) * kBytesPerColour;
    const std::size_t lineBytes = fieldOf(dump, DumpField::BytesPerLine);

    std::vector<engine::Color3> colours;
    // The far edges are left out: a box from 703 to 713 covers the ten columns 703 to 712.
    for (auto y = static_cast<std::size_t>(box.minY()); y < static_cast<std::size_t>(box.maxY()); ++y) {
        for (auto x = static_cast<std::size_t>(box.minX()); x < static_cast<std::size_t>(box.maxX()); ++x) {
            const auto* bgr =
                reinterpret_cast<const std::uint8_t*>(&dump.at(first + y * lineBytes + x * kBytesPerPixel));
            // A pixel lies in the file as blue, green, red and an unused byte, so the order is
            // turned round.
            colours.push_back({bgr[2], bgr[1], bgr[0]});
        }
    }
    return colours;
}

engine::Color3 VirtualDesktop::averageColour(const engine::Rect& box) const {
    const std::vector<engine::Color3> colours = pixels(box);
    const auto average = [&](std::uint8_t engine::Color3::*channel) {
        std::size_t sum = 0;
        for (const engine::Color3& colour : colours)
            sum += colour.*channel;
        // The box must cover at least one pixel, as its count is the divisor. The fraction is
        // dropped.
        return static_cast<std::uint8_t>(sum / colours.size());
    };
    return {average(&engine::Color3::r), average(&engine::Color3::g), average(&engine::Color3::b)};
}

} // namespace rig
