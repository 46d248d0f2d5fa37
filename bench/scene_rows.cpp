#include "bench/scene_rows.h"

#include "bench/report.h"

#include <fmt/core.h>

namespace bench {
namespace {

constexpr std::size_t kPlainFrames = 3600;
constexpr int kRasterisedFrames = 200;

std::vector<double> each(const std::vector<Frame>& frames, const std::function<double(const Frame&)>& figure) {
    std::vector<double> figures;
    std::ranges::transform(frames, std::back_inserter(figures), figure);
    return figures;
}

constexpr double kWindowPixels = MeasuredGame::kWindow.width * MeasuredGame::kWindow.height;

double drawCalls(const Frame& frame) {
    return frame.drawn.drawCalls;
}

double windows(const Frame& frame) {
    return frame.drawn.pixels / kWindowPixels;
}

void printGreatest(std::string_view figure, const std::vector<double>& samples, double target, std::string_view unit) {
    printRow(figure, percentile(samples, 1), target, unit, fmt::format("median {:.3g}", percentile(samples, 0.5)));
}

} // namespace

void SceneRows::measurePlay(const std::function<std::vector<Frame>(std::size_t)>& play) {
    plain = play(kPlainFrames);
    game.framesToRasterise = kRasterisedFrames;
    rasterised = play(kRasterisedFrames);
    rasterised.resize(kRasterisedFrames);
}

void SceneRows::measureEvent(const std::string& name, const std::function<void()>& open,
                             const std::function<void()>& follow) {
    const double wallStart = wallMillis();
    const double cpuStart = threadCpuMillis();
    open();
    const double cpu = threadCpuMillis() - cpuStart;
    const double wall = wallMillis() - wallStart;
    std::vector<Frame> frames = game.record(follow);
    frames.at(0).cpuMillis += cpu;
    frames.at(0).wallMillis += wall;

    // A scene is built behind a loading picture, where a long frame does not show.
    for (const Frame& frame : frames) {
        if (!frame.changedScene)
            eventful.emplace_back(frame.reply.empty() ? name : frame.reply, frame);
    }
}

void SceneRows::print(int drawCallTarget) const {
    const std::vector<double> cpu = each(plain, &Frame::cpuMillis);
    printRow("main-thread CPU per frame, 99th percentile", percentile(cpu, 0.99), 0.5, "ms",
             fmt::format("median {:.2f}, longest {:.1f}, of {} frames", percentile(cpu, 0.5), percentile(cpu, 1),
                         cpu.size()));

    const auto overhead = each(rasterised, [](const Frame& frame) { return frame.wallMillis / frame.replayMillis; });
    printRow("whole frame against its quads, median", percentile(overhead, 0.5), 1.1, "times",
             fmt::format("whole frame {:.1f} ms", percentile(each(rasterised, &Frame::wallMillis), 0.5)));

    printGreatest("draw calls per frame, most", each(plain, drawCalls), drawCallTarget, "");
    printGreatest("pixels per frame, most", each(plain, windows), 5, "windows");

    const auto& [name, slowest] =
        *std::ranges::max_element(eventful, {}, [](const auto& entry) { return entry.second.cpuMillis; });
    printRow("pop-up or reply, CPU of the slowest frame", slowest.cpuMillis, 16, "ms",
             fmt::format("{}; {:.0f} ms on the clock", name, slowest.wallMillis));

    std::vector<double> textures = each(plain, &Frame::textureMegabytes);
    for (const auto& entry : eventful)
        textures.push_back(entry.second.textureMegabytes);
    printGreatest("decoded textures, most", textures, 96, "MB");
}

void SceneRows::printEventful(int drawCallTarget) const {
    const auto printWorst = [&](std::string_view figure, double (*value)(const Frame&), double target,
                                std::string_view unit) {
        const auto& [name, worst] =
            *std::ranges::max_element(eventful, {}, [&](const auto& entry) { return value(entry.second); });
        printRow(figure, value(worst), target, unit, name);
    };
    printWorst("draw calls, pop-ups and replies, most", drawCalls, drawCallTarget, "");
    printWorst("pixels, pop-ups and replies, most", windows, 5, "windows");
}

} // namespace bench
