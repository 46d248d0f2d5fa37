// The engine's own cost of a frame: update, walk and batching, without rasterising.
#include "bench/allocations.h"
#include "bench/report.h"
#include "engine/internal/font.h"
#include "engine/internal/renderer.h"
#include "engine/nodes/sprite.h"
#include "tests/support/stages/stage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// In thread CPU time for one frame. At 10'000 sprites a frame may therefore take 2.5 ms.
constexpr double kMillisPerThousandSprites = 0.25;

// Each iteration is one whole director frame over the same moving sprites. Time and allocations
// are also taken by hand around the loop, as the label judges both against their limits.
void movingSprites(benchmark::State& state) {
    rig::Stage stage({.pixels = true});
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = stage.add(Sprite::create("loading_flower.png"));
        // Nothing here seeds drand48, so each process draws the same sequence of positions, within
        // 800 by 500.
        sprite->setPosition({drand48() * 800, drand48() * 500});
        // One long leg each, so that the frames measured are steady ones.
        sprite->runAction(act::spawn({act::moveBy(1e5f, {100, 100}), act::rotateBy(1e5f, 1e6f)}));
    }
    Renderer& renderer = *Renderer::current();
    // The batches end here instead of at the device. DoNotOptimize keeps the compiler from
    // treating their vertices as unused.
    renderer.divert([](const Renderer::Batch& batch) { benchmark::DoNotOptimize(batch.vertices.data()); });
    const auto frame = [&] { director().runFrame(rig::Stage::kFrameTime, &renderer); };
    // One frame ahead of the readings keeps what only the first frame loads or allocates out of
    // the averages.
    frame();

    const std::int64_t allocationsBefore = bench::allocationsSoFar();
    const double start = bench::threadCpuMillis();
    for ([[maybe_unused]] auto _ : state)
        frame();
    const auto frames = static_cast<double>(state.iterations());
    const double millis = (bench::threadCpuMillis() - start) / frames;
    const std::int64_t allocations = bench::allocationsSoFar() - allocationsBefore;

    // For example, 2 ms a frame with 10'000 sprites gives 0.2, which is within the limit.
    const double perThousand = millis * 1000 / count;
    state.counters["ms_per_1000"] = perThousand;
    state.counters["allocations"] = static_cast<double>(allocations) / frames;
    // The total is compared, not the average, so a single allocation in any measured frame is a
    // miss.
    state.SetLabel(perThousand <= kMillisPerThousandSprites && allocations == 0 ? "met" : "missed");
}

BENCHMARK(movingSprites)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Labels are laid out whenever their text changes: a notice's body, in the box that the notice gives it.
void layingOutALabel(benchmark::State& state) {
    const rig::Stage stage;
    constexpr std::string_view kTexts[] = {
        "\u5c0f\u50f5\u5c38\u5728\u4e00\u5757\u53c8\u4e00\u5757\u7684\u677f\u5b50\u4e0a\u8df3\u8dc3\uff0c"
        "\u8df3\u5f97\u8d8a\u9ad8\uff0c\u5f97\u5206\u8d8a\u591a\u3002\u6bcf\u6b21\u8d77\u8df3\u90fd\u4f1a"
        "\u6d88\u8017\u4f53\u529b\uff0c\u843d\u5728\u677f\u5b50\u4e2d\u592e\u5c31\u662f\u5b8c\u7f8e\uff01",
        "A player named K\u00e9yer climbs from plate to plate; every perfect landing fills the gauge a bit more.",
        "A player named Ke\u0301yer climbs from plate to plate; every perfect landing fills the gauge a bit more.",
        "A player named Dvor\u030ca\u0301k climbs from plate to plate; every perfect landing fills the gauge a bit "
        "more.",
    };
    // The argument picks the text here and its label in kKinds, so both arrays need the same
    // order, and DenseRange below has to end at their last index. The second and third texts read
    // alike: one has U+00E9, the other an e followed by U+0301.
    const std::string_view text = kTexts[state.range(0)];
    // Looked up once, outside the loop, so that the timing covers breakLines alone.
    engine::Font& font = *engine::Font::named("fonts/Dorun_SemiBold.ttf");
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(font.breakLines(text, 26, 400));
    constexpr std::string_view kKinds[] = {"Chinese", "Latin, composed", "Latin, a mark to compose",
                                           "Latin, a mark that the font has not composed"};
    state.SetLabel(std::string(kKinds[state.range(0)]));
}

BENCHMARK(layingOutALabel)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
