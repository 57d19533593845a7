// Composes PNGs into one preview picture from a layout file: art_preview LAYOUT.txt OUTPUT.png
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Layout.h"

int main(int argc, char** argv) {
    // Wrong usage exits with 2, a failed run with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: art_preview LAYOUT.txt OUTPUT.png\n");
        return 2;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::fprintf(stderr, "art_preview: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    // An empty file leaves the text empty, which parseLayout rejects for lack of a canvas line.
    text << file.rdbuf();
    Layout layout;
    std::string error;
    if (!parseLayout(text.str(), layout, error)) {
        std::fprintf(stderr, "art_preview: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // The output may exist despite an error, as unreadable images are reported after writing.
    // Relative image paths start from the working directory, not from the layout file.
    error = drawLayout(layout, argv[2]);
    if (!error.empty()) {
        std::fprintf(stderr, "art_preview: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
