/*
 * Sends each line to the installed sink or, with none set, to standard error. The sink is a
 * function-local static, created on first use, so logging also works during static initialization.
 */
#include "game/app/DebugLog.h"

#include <cstdio>
#include <utility>

namespace {
std::function<void(const std::string&, const std::string&)>& sink() {
    static std::function<void(const std::string&, const std::string&)> current;
    return current;
}
}  // namespace

void debugLog(const std::string& tag, const std::string& text) {
    if (sink()) {
        sink()(tag, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), text.c_str());
}

void setDebugLogSink(std::function<void(const std::string& tag, const std::string& text)> newSink) {
    sink() = std::move(newSink);
}
