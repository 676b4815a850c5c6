// kelvaro: the game's executable. See UsageText() for the options.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCheckCommand.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLineResult parsed = ParseCommandLine(args);
    // The order decides when options are combined: a bad command line wins over help, help over
    // version, and version over the content check, which runs instead of the game. Usage goes to
    // stderr with exit code 2 for an error, to stdout with 0 when asked for.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kelvaro: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::puts(VersionText().c_str());
        return 0;
    }
    if (parsed.options.checkContent)
        return RunContentCheck(parsed.options);
    return RunGame(parsed.options);
}
