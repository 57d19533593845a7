/*
 * Keeps the one installed audio back end, creating a RecordingAudioEngine when instance() finds
 * none.
 */
#include "engine/platform/AudioEngine.h"

#include "engine/platform/RecordingAudioEngine.h"

namespace engine {

namespace {

std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    auto& engine = installed();
    if (!engine)
        engine = std::make_unique<RecordingAudioEngine>();
    return *engine;
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    // The outgoing engine is ended before its replacement is installed; passing null empties the
    // slot.
    if (installed())
        installed()->end();
    installed() = std::move(engine);
}

}  // namespace engine
