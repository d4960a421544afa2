// One frame of the busiest authored stage in full production, headless, with every system a headless
// run has. The pilot plays the stage from its start until everything but the vehicle is bought and
// plugged in, then goes on playing while frames are measured: goods flow from the stations through
// the stills and the furnace to the helicopter.
#include "BusiestStage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrameOfTheBusiestStageInFullProduction(benchmark::State& state) {
    benchstage::BusiestStage stage;
    if (!benchstage::PlayToFullProduction(stage, state)) {
        return;
    }
    for (auto _ : state) {
        benchstage::MeasuredFrame(stage.Game());
    }
    state.counters["objects"] = static_cast<double>(stage.Game().World().GetObjects().size());
}

} // namespace

// A fixed count keeps the measured frames inside the stage: its vehicle fills some 90 s after this.
BENCHMARK(BM_FrameOfTheBusiestStageInFullProduction)->Unit(benchmark::kMicrosecond)->Iterations(3000);
