// Renders a sound recipe to an OGG Vorbis file.
// Usage: sound_synth RECIPE.sound OUTPUT.ogg

#include <cstdio>
#include <fstream>
#include <sstream>

#include "OggWriter.h"
#include "Recipe.h"
#include "Synth.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RECIPE.sound OUTPUT.ogg\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto parsed = synth::parseRecipe(text.str());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], parsed.error.c_str());
        return 1;
    }
    const auto samples = synth::render(parsed.recipe);
    if (auto error = synth::writeOggVorbis(argv[2], samples, synth::sampleRate, 0.4f); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
