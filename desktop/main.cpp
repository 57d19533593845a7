// The quillmoor player: hosts the application on the desktop (see --help).
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/DemoApplication.h"
#include "desktop/Player.h"
#include "desktop/ResourceRoot.h"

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
    if (root.empty())
        std::fprintf(stderr, "quillmoor: no assets folder beside the executable\n");
    quillmoor::DemoApplication application;
    quillmoor::Player player(parsed.options, root);
    return player.run(application);
}
