#include <cstdio>
#include <string>

#include "generated/version.h"
#include "platform/window.h"
#include "shell/command_line.h"
#include "shell/game_main.h"

int main(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    switch (commandLine.action) {
        case CommandLineAction::kShowHelp:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case CommandLineAction::kShowVersion:
            std::printf("hoshimi %s\n", HOSHIMI_VERSION);
            return 0;
        case CommandLineAction::kRefuse:
            std::fprintf(stderr, "hoshimi: unknown option '%s'\n%s",
                         commandLine.unknownWord.c_str(), UsageText().c_str());
            return 2;
        case CommandLineAction::kPlay:
            break;
    }
    if (commandLine.startingMode == StartingMode::kFullscreen) {
        SetStartingFullscreen(1);
    } else if (commandLine.startingMode == StartingMode::kWindowed) {
        SetStartingFullscreen(0);
    }
    return RunGame();
}
