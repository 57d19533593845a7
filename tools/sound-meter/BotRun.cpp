/*
 * Runs the game once with the test bot and hands back the audio calls it made. The options fix the
 * seed and language, the data directory is made from them, and the player then runs with a
 * recording engine in place of a real one.
 */
#include "BotRun.h"

#include "desktop/Player.h"
#include "desktop/RunDataDir.h"
#include "game/app/GameApplication.h"

namespace meter {

std::optional<std::vector<engine::RecordingAudioEngine::Call>> recordBotRun(const std::string& assetsDir,
                                                                            int levels) {
    quillmoor::PlayerOptions options;
    options.headless = true;
    options.autoplay = true;
    options.levels = levels;
    options.seed = 1;
    options.language = "en";
    const quillmoor::RunDataDir dataDir(options);
    // Checked before gameApplicationInit, so this early return has nothing to shut down.
    if (dataDir.failed())
        return std::nullopt;
    options.dataDir = dataDir.path();
    GameApplication* application = gameApplicationInit();
    auto recordingEngine = std::make_unique<engine::RecordingAudioEngine>();
    // The player takes ownership of the engine below, so this raw pointer is kept to read the
    // calls while the player still lives.
    engine::RecordingAudioEngine* recording = recordingEngine.get();
    quillmoor::Player player(options, assetsDir, std::move(recordingEngine));
    std::optional<std::vector<engine::RecordingAudioEngine::Call>> calls;
    if (player.run(*application) == 0)
        calls = recording->calls();
    gameApplicationShutdown();
    return calls;
}

}  // namespace meter
