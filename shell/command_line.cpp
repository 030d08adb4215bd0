#include "shell/command_line.h"

#include <cstring>

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine commandLine;
    bool help = false;
    bool version = false;
    bool unknown = false;
    for (int index = 1; index < argc; ++index) {
        const char* word = argv[index];
        if (std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0) {
            help = true;
        } else if (std::strcmp(word, "--version") == 0) {
            version = true;
        } else if (std::strcmp(word, "--fullscreen") == 0) {
            commandLine.startingMode = StartingMode::kFullscreen;
        } else if (std::strcmp(word, "--windowed") == 0) {
            commandLine.startingMode = StartingMode::kWindowed;
        } else if (!unknown) {
            unknown = true;
            commandLine.unknownWord = word;
        }
    }
    if (help) {
        commandLine.action = CommandLineAction::kShowHelp;
    } else if (version) {
        commandLine.action = CommandLineAction::kShowVersion;
    } else if (unknown) {
        commandLine.action = CommandLineAction::kRefuse;
    }
    return commandLine;
}

std::string UsageText() {
    return "Usage: hoshimi [--fullscreen | --windowed]\n"
           "       hoshimi --help | --version\n"
           "\n"
           "A night under the stars, two minutes before sunrise.\n"
           "\n"
           "  --fullscreen  start full screen this time\n"
           "  --windowed    start in a window this time\n"
           "  --help        print this help and exit\n"
           "  --version     print the version and exit\n"
           "\n"
           "Without an option the window opens as it was left last time.\n"
           "Keys: arrows walk and choose, Enter confirms, F11 or Alt+Enter switches\n"
           "full screen, Esc quits.\n";
}
