// wildcatter-content-check [assets-dir]: validates every authored file; exit 0 when clean, 2 with one
// line per problem on stdout, 1 for a bad command line.
#include "game/devtools/content/ContentChecker.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int EXIT_CLEAN = 0;
constexpr int EXIT_USAGE = 1;
constexpr int EXIT_PROBLEMS = 2;

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: wildcatter-content-check [assets-dir]\n"
                 "Checks every scene, template, data asset and animation under assets-dir (default %s).\n"
                 "Prints one line per problem, \"file: object path: what is wrong\", and exits 2 when\n"
                 "there are any, 0 when the content is clean.\n",
                 WC_ASSETS_DIR);
}
} // namespace

int main(int argc, char** argv) {
    std::string dir = WC_ASSETS_DIR;
    bool haveDir = false;
    // Arguments are taken left to right and the first one that decides the run returns at once:
    // "assets --help" prints the help and exits 0, while "a b --help" stops at "b" with 1.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Usage(stdout);
            return EXIT_CLEAN;
        }
        // One directory at most: haveDir turns a second one into an error instead of letting it
        // silently replace the first.
        if (argv[i][0] == '-' || haveDir) {
            std::fprintf(stderr, "wildcatter-content-check: unexpected argument \"%s\"\n", argv[i]);
            Usage(stderr);
            return EXIT_USAGE;
        }
        dir = argv[i];
        haveDir = true;
    }
    devtools::ContentChecker checker(dir);
    const std::vector<std::string> lines = checker.Run().Lines();
    for (const std::string& line : lines) {
        std::printf("%s\n", line.c_str());
    }
    // The summary goes to stderr and the problem lines to stdout, so a script that captures stdout
    // gets one line per problem and nothing at all for clean content.
    if (lines.empty()) {
        std::fprintf(stderr, "%s: content is clean\n", dir.c_str());
        return EXIT_CLEAN;
    }
    std::fprintf(stderr, "%s: %zu problem%s\n", dir.c_str(), lines.size(), lines.size() == 1 ? "" : "s");
    return EXIT_PROBLEMS;
}
