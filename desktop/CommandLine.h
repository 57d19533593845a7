#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace quillmoor {

struct PlayerOptions {
    int frameWidth = 640;
    int frameHeight = 960;
    std::optional<engine::Rect> safeArea;  // frame pixels, origin at the bottom-left corner
    std::string dataDir;                   // empty: the XDG data home's "quillmoor/"
    std::string language;                  // empty: from the environment
    std::optional<unsigned> seed;
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::string screenshot;      // PNG of the last frame
    bool autoplay = false;
    int levels = 0;  // with autoplay: quit after this many won levels
    bool offline = false;
    bool help = false;
};

struct ParsedCommandLine {
    PlayerOptions options;
    std::string error;  // empty when the arguments were all understood
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::string usageText();

// The data folder when none is given: $XDG_DATA_HOME/quillmoor/, else $HOME/.local/share/quillmoor/.
std::string defaultDataDir(const char* xdgDataHome, const char* home);

}  // namespace quillmoor
