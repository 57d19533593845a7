// Renders a sound recipe to an OGG Vorbis file, and each of its variants beside it (OUTPUT.2.ogg, ...).
// Usage: sound_synth RECIPE.sound OUTPUT.ogg

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "OggWriter.h"
#include "Recipe.h"
#include "Synth.h"

namespace {

std::string variantPath(const std::string& output, size_t variant) {
    if (variant == 0)
        return output;
    const size_t dot = output.rfind('.');
    // The recipe itself counts as the first file, so variant 1 of "hit.ogg" becomes "hit.2.ogg".
    // Without a dot the number goes at the end.
    std::string number = ".";
    number += std::to_string(variant + 1);
    return dot == std::string::npos ? output + number : output.substr(0, dot) + number + output.substr(dot);
}

}  // namespace

// Returns 2 for wrong usage and 1 for a failure in reading, parsing, rendering or writing, so
// scripts can tell them apart.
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
    // The bound is inclusive because 0 is the recipe itself: two variant lines give three files. A
    // failure stops the loop, and files already written stay in place.
    for (size_t variant = 0; variant <= parsed.recipe.variants.size(); ++variant) {
        const auto rendered = synth::render(parsed.recipe, variant);
        if (!rendered.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", argv[1], rendered.error.c_str());
            return 1;
        }
        const std::string output = variantPath(argv[2], variant);
        // The rate has to be the one the renderer worked at, or the pitch and length would change
        // on playback.
        if (auto error = synth::writeOggVorbis(output, rendered.samples, synth::sampleRate, 0.4f);
            !error.empty()) {
            std::fprintf(stderr, "%s: %s\n", output.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
