#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RecordingAudioEngine.h"

namespace meter {

// The audio calls of a headless test-bot run over the given levels (seed 1, English), each with the
// moment of the run's frame clock it came at; none when the run failed (the player says why).
std::optional<std::vector<engine::RecordingAudioEngine::Call>> recordBotRun(const std::string& assetsDir,
                                                                            int levels);

}  // namespace meter
