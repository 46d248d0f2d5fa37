// The engine's own cost of a frame: update, walk and batching, without rasterising.
#include "bench/allocations.h"
#include "bench/report.h"
#include "engine/internal/renderer.h"
#include "engine/nodes/sprite.h"
#include "tests/support/stage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr double kMillisPerThousandSprites = 0.25;

void movingSprites(benchmark::State& state) {
    rig::Stage stage({.pixels = true});
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = stage.add(Sprite::create("loading_flower.png"));
        sprite->setPosition({drand48() * 800, drand48() * 500});
        // One long leg each, so that the frames measured are steady ones.
        sprite->runAction(act::spawn({act::moveBy(1e5f, {100, 100}), act::rotateBy(1e5f, 1e6f)}));
    }
    Renderer& renderer = *Renderer::current();
    renderer.divert([](const Renderer::Batch& batch) { benchmark::DoNotOptimize(batch.vertices.data()); });
    const auto frame = [&] { director().runFrame(rig::Stage::kFrameTime, &renderer); };
    frame();

    const std::int64_t allocationsBefore = bench::allocationsSoFar();
    const double start = bench::threadCpuMillis();
    for ([[maybe_unused]] auto _ : state)
        frame();
    const auto frames = static_cast<double>(state.iterations());
    const double millis = (bench::threadCpuMillis() - start) / frames;
    const std::int64_t allocations = bench::allocationsSoFar() - allocationsBefore;

    const double perThousand = millis * 1000 / count;
    state.counters["ms_per_1000"] = perThousand;
    state.counters["allocations"] = static_cast<double>(allocations) / frames;
    state.SetLabel(perThousand <= kMillisPerThousandSprites && allocations == 0 ? "met" : "missed");
}

BENCHMARK(movingSprites)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
