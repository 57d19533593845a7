/*
 * Turns the program's arguments into a PlayerOptions and supplies the help text and the default
 * data folder. parseCommandLine() walks the arguments once and looks each name up in two tables,
 * one of plain flags and one of handlers that check a value and store it. The first argument it
 * cannot accept ends the walk with an error text, and options stored before that stay set. Nothing
 * is printed here: the caller has to look at the error and at the help flag.
 */
#include "desktop/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace quillmoor {

namespace {

// Succeeds only if the number takes up the whole text: "12px" stops at 'p' and fails, as do an
// empty text, a leading space or '+', and a value too large for T. A minus sign is refused when T
// is unsigned. On failure out may already hold the leading digits, so callers parse into a local
// variable.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

// "N<sep>N<sep>..." into exactly count whole numbers.
bool parseList(const std::string& text, char separator, size_t count, std::vector<float>& out) {
    // "640x960" yields the piece 640, then start moves to 4 and the last piece yields 960. An
    // empty piece, as in "640x", fails in parseNumber(), and a wrong number of pieces fails in the
    // final size check.
    out.clear();
    size_t start = 0;
    while (true) {
        size_t next = text.find(separator, start);
        int value = 0;
        if (!parseNumber(text.substr(start, next == std::string::npos ? std::string::npos : next - start),
                         value)) {
            return false;
        }
        out.push_back(static_cast<float>(value));
        if (next == std::string::npos)
            return out.size() == count;
        start = next + 1;
    }
}

}  // namespace

std::string usageText() {
    return "Usage: quillmoor [options]\n"
           "  --frame-size WxH      window or offscreen frame size in pixels (default 640x960)\n"
           "  --safe-area X,Y,W,H   safe area in frame pixels, origin bottom-left (default: the whole "
           "frame)\n"
           "  --data-dir DIR        writable data folder (default: $XDG_DATA_HOME/quillmoor/)\n"
           "  --language CODE       device language, e.g. en, ru (default: from the environment)\n"
           "  --seed N              seed of the shared random engine\n"
           "  --headless            no window: offscreen GL when available, else the null renderer;\n"
           "                        a virtual clock at 60 frames a second\n"
           "  --frames N            quit after N frames\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --autoplay            let the test bot play; the run fails (exit 1) when it has not won\n"
           "                        a level in 20 minutes of play\n"
           "  --levels N            with --autoplay: quit after N won levels\n"
           "  --offline             play services offline, every HTTP request fails\n"
           "  --help                show this text\n";
}

// A relative or empty XDG_DATA_HOME is passed over, as the XDG rules ask for an absolute path.
// "/data" gives "/data/quillmoor/", and with neither variable usable the result is "./quillmoor/".
std::string defaultDataDir(const char* xdgDataHome, const char* home) {
    std::string base;
    if (xdgDataHome && xdgDataHome[0] == '/') {
        base = xdgDataHome;
    } else if (home && home[0]) {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    // Every branch above leaves base non-empty, so back() is valid.
    if (base.back() != '/')
        base += '/';
    return base + "quillmoor/";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    PlayerOptions& o = parsed.options;
    using Handler = std::function<bool(const std::string&)>;
    // Each handler returns false for a bad value and stores only after its checks have passed: in
    // "check && (field = v, true)" the assignment is not reached when the check fails. The
    // handlers hold references to locals of this call, so they must not outlive it.
    const std::map<std::string, Handler> withValue = {
        {"--frame-size",
         [&](const std::string& v) {
             // The upper limit of 16384 is held exactly by a float, so the casts back to int lose
             // nothing.
             std::vector<float> n;
             if (!parseList(v, 'x', 2, n) || n[0] <= 0 || n[1] <= 0 || n[0] > 16384 || n[1] > 16384)
                 return false;
             o.frameWidth = static_cast<int>(n[0]);
             o.frameHeight = static_cast<int>(n[1]);
             return true;
         }},
        {"--safe-area",
         [&](const std::string& v) {
             // The origin may be negative and the size may be zero, but a negative width or height
             // is refused. The area is not compared with the frame size.
             std::vector<float> n;
             if (!parseList(v, ',', 4, n) || n[2] < 0 || n[3] < 0)
                 return false;
             o.safeArea = engine::Rect(n[0], n[1], n[2], n[3]);
             return true;
         }},
        {"--data-dir", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
        {"--language", [&](const std::string& v) { return !v.empty() && (o.language = v, true); }},
        {"--seed",
         [&](const std::string& v) {
             unsigned seed = 0;
             return parseNumber(v, seed) && (o.seed = seed, true);
         }},
        {"--frames",
         [&](const std::string& v) {
             long frames = 0;
             return parseNumber(v, frames) && frames >= 0 && (o.frames = frames, true);
         }},
        {"--screenshot", [&](const std::string& v) { return !v.empty() && (o.screenshot = v, true); }},
        {"--levels",
         [&](const std::string& v) {
             // Zero is refused, as it is the field's default and stands for no number given;
             // --frames does accept 0.
             int levels = 0;
             return parseNumber(v, levels) && levels > 0 && (o.levels = levels, true);
         }},
    };
    const std::map<std::string, bool*> flags = {{"--headless", &o.headless},
                                                {"--autoplay", &o.autoplay},
                                                {"--offline", &o.offline},
                                                {"--help", &o.help}};

    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Splits "--name=value" at the first '=', so the value may contain more of them:
        // "--data-dir=/a=b" gives "/a=b".
        if (size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // A flag written with a value, such as "--headless=1", does not match here, is not in the
        // other table either, and so ends as an unknown option.
        if (auto flag = flags.find(name); flag != flags.end() && !value) {
            *flag->second = true;
            continue;
        }
        auto handler = withValue.find(name);
        if (handler == withValue.end()) {
            parsed.error = "unknown option: " + arguments[i];
            return parsed;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                parsed.error = name + " needs a value";
                return parsed;
            }
            // Takes the next argument as it stands, even one that begins with a dash, so that
            // "--safe-area -5,0,100,100" works. Advancing i keeps the value from being read as an
            // option.
            value = arguments[++i];
        }
        if (!handler->second(*value)) {
            parsed.error = "bad value for " + name + ": " + *value;
            return parsed;
        }
    }
    return parsed;
}

}  // namespace quillmoor
