#pragma once

#include <functional>
#include <string>

// The game's developer log: lines the player never sees. Standard error unless a sink is set.
void debugLog(const std::string& tag, const std::string& text);
// Null restores standard error.
void setDebugLogSink(std::function<void(const std::string& tag, const std::string& text)> sink);
