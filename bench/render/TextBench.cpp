#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

namespace {

constexpr const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// First layout and rasterisation of a 30-character label at the player's 2x pixel density, with the game's
// usual shadow; the text changes every iteration so nothing of the previous one is reused.
void BM_LabelFirstLayoutAndRaster30(benchmark::State& state) {
    engine::TextStyle style;
    style.fontFile = font;
    style.fontSize = 20;
    style.hAlignment = engine::TextHAlignment::Center;
    engine::TextEffects effects;
    effects.shadow = true;
    effects.outline = state.range(0) != 0;
    engine::layoutText("warm-up", style);  // loads the face once, as the first label of a run would
    long counter = 0;
    for (auto _ : state) {
        const std::string digits = std::to_string(100 + counter++ % 900);
        const std::string text = "Уровень " + digits + ": найди слова, очки";  // 30 characters
        engine::TextLayout layout = engine::layoutText(text, style);
        engine::RasterizedText raster = engine::rasterizeText(layout, style.fontSize, effects, 2.0f);
        benchmark::DoNotOptimize(raster.image.rgba.data());
    }
}
BENCHMARK(BM_LabelFirstLayoutAndRaster30)->Arg(0)->Arg(1)->ArgName("outline")->Unit(benchmark::kMicrosecond);

}  // namespace
