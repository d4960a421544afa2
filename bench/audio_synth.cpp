// Cost of making the game's sounds: a second of each theme's music as the stream makes it (the game
// tops the stream up on the main thread), and every effect of the sound list made from scratch.
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthClip.h"
#include "engine/core/Resources.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

void BM_OneSecondOfMusic(benchmark::State& state, const std::string& path) {
    Resources::SetRoot(WC_ASSETS_DIR);
    AudioClip* clip = Resources::Load<AudioClip>(path);
    if (!clip) {
        state.SkipWithError(("no music at " + path).c_str());
        return;
    }
    auto stream = clip->OpenStream();
    std::vector<int16_t> second(AudioClip::SAMPLE_RATE);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stream->Read(second.data(), second.size(), true));
    }
}
BENCHMARK_CAPTURE(BM_OneSecondOfMusic, desert, std::string("Audio/Music/Desert"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneSecondOfMusic, snow, std::string("Audio/Music/Snow"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneSecondOfMusic, jungle, std::string("Audio/Music/Jungle"))
    ->Unit(benchmark::kMillisecond);

void BM_EveryEffect(benchmark::State& state) {
    Resources::SetRoot(WC_ASSETS_DIR);
    std::vector<SynthClip*> clips;
    for (const std::string& path : Resources::ListFolder("Audio/Sounds")) {
        if (auto* clip = Resources::Load<SynthClip>(path)) {
            clips.push_back(clip);
        }
    }
    for (auto _ : state) {
        for (SynthClip* clip : clips) {
            // A fresh copy makes its samples again, as the first play does.
            SynthClip copy;
            copy.voices = clip->voices;
            copy.volume = clip->volume;
            benchmark::DoNotOptimize(copy.GetSamples().data());
        }
    }
    state.counters["clips"] = static_cast<double>(clips.size());
}
BENCHMARK(BM_EveryEffect)->Unit(benchmark::kMillisecond);

} // namespace
