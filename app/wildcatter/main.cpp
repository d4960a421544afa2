/*
 * Parses the command line, answers help, version and bad arguments itself, and otherwise lets a
 * GameHost run the game and supply the exit status.
 */
#include "GameHost.h"
#include "Options.h"

#include <cstdio>

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "wildcatter: %s\n\n%s", error.c_str(), UsageText());
        return 2;
    }
    // Tested before version, so help wins when both are given.
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("wildcatter %s\n", WC_VERSION);
        return 0;
    }
    GameHost host(options);
    return host.Run();
}
