#include "BotRun.h"

#include "desktop/Player.h"
#include "desktop/RunDataDir.h"
#include "game/app/GameApplication.h"

namespace meter {

std::vector<engine::RecordingAudioEngine::Call> recordBotRun(const std::string& assetsDir, int levels) {
    quillmoor::PlayerOptions options;
    options.headless = true;
    options.autoplay = true;
    options.levels = levels;
    options.seed = 1;
    options.language = "en";
    const quillmoor::RunDataDir dataDir(options);
    if (dataDir.failed())
        return {};
    options.dataDir = dataDir.path();
    GameApplication* application = gameApplicationInit();
    auto recordingEngine = std::make_unique<engine::RecordingAudioEngine>();
    engine::RecordingAudioEngine* recording = recordingEngine.get();
    quillmoor::Player player(options, assetsDir, std::move(recordingEngine));
    const int code = player.run(*application);
    std::vector<engine::RecordingAudioEngine::Call> calls;
    if (code == 0)
        calls = recording->calls();
    gameApplicationShutdown();
    return calls;
}

}  // namespace meter
