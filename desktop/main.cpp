// The quillmoor player: hosts the application on the desktop (see --help).
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/Player.h"
#include "desktop/ResourceRoot.h"
#include "desktop/RunDataDir.h"
#include "game/app/GameApplication.h"

// Exit codes: 2 for a bad command line, 1 when the scratch folder or the run fails, 0 for help or
// a clean run.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    quillmoor::ParsedCommandLine parsed = quillmoor::parseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quillmoor: %s\n%s", parsed.error.c_str(), quillmoor::usageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(quillmoor::usageText().c_str(), stdout);
        return 0;
    }
    const std::string root =
        quillmoor::findResourceRoot(quillmoor::executablePath(argc > 0 ? argv[0] : nullptr));
    // Missing assets only cause a warning; the run goes on with an empty root.
    if (root.empty())
        std::fprintf(stderr, "quillmoor: no assets folder beside the executable\n");
    // Has to outlive the player, because its destructor deletes a scratch folder. Declared before
    // the player, it is destroyed after it.
    const quillmoor::RunDataDir dataDir(parsed.options);
    if (dataDir.failed()) {
        std::fprintf(stderr, "quillmoor: cannot make a scratch data folder for the test bot\n");
        return 1;
    }
    // Points the player at the scratch folder if there is one; an empty path still means the
    // default folder.
    parsed.options.dataDir = dataDir.path();
    GameApplication* application = gameApplicationInit();
    quillmoor::Player player(parsed.options, root);
    const int code = player.run(*application);
    gameApplicationShutdown();
    return code;
}
