// Rendering and mastering the longest music track, the slowest recipe of the build.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "OggWriter.h"
#include "Recipe.h"
#include "Synth.h"

namespace {

// The recipe is read and parsed once, before the timed loop, so the figure covers only rendering
// and encoding.
void BM_RenderHomeMusic(benchmark::State& state) {
    std::ifstream in(std::string(QM_SOUND_RECIPES) + "/music_home.sound");
    std::ostringstream text;
    text << in.rdbuf();
    const auto parsed = synth::parseRecipe(text.str());
    if (!parsed.error.empty()) {
        state.SkipWithError(parsed.error.c_str());
        return;
    }
    for (auto _ : state) {
        const auto rendered = synth::render(parsed.recipe);
        // The writer returns an error text, empty on success. A failed render short-circuits the
        // test, so its samples are not written out.
        if (!rendered.error.empty() ||
            !synth::writeOggVorbis("/tmp/qm_bench_music_home.ogg", rendered.samples, synth::sampleRate, 0.4f)
                 .empty()) {
            state.SkipWithError("cannot write the sound");
            break;
        }
    }
    std::remove("/tmp/qm_bench_music_home.ogg");
}

// Three fixed rounds keep the library from repeating a slow render until its minimum time is
// reached.
BENCHMARK(BM_RenderHomeMusic)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
