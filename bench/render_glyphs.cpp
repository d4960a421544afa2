// Start-up cost of text: loading the default font and rasterising glyphs into its distance-field
// atlas, for the printable ASCII set and for the capitals, digits and space most of the game's texts use.
#include "engine/render/Font.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

constexpr std::u32string_view CAPITALS_AND_DIGITS = U" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

void Rasterise(benchmark::State& state, std::u32string_view glyphs) {
    for (auto _ : state) {
        std::unique_ptr<engine::Font> font = engine::Font::LoadDefault();
        if (!font) {
            state.SkipWithError("no default font");
            return;
        }
        font->Prepare(glyphs);
        benchmark::DoNotOptimize(font->AtlasVersion());
    }
    state.counters["glyphs"] = static_cast<double>(glyphs.size());
}

void BM_FontLoadOnly(benchmark::State& state) {
    Rasterise(state, U"");
}
BENCHMARK(BM_FontLoadOnly)->Unit(benchmark::kMillisecond);

void BM_FontCapitalsAndDigits(benchmark::State& state) {
    Rasterise(state, CAPITALS_AND_DIGITS);
}
BENCHMARK(BM_FontCapitalsAndDigits)->Unit(benchmark::kMillisecond);

void BM_FontPrintableAscii(benchmark::State& state) {
    Rasterise(state, engine::Font::PRINTABLE_ASCII);
}
BENCHMARK(BM_FontPrintableAscii)->Unit(benchmark::kMillisecond);

} // namespace
