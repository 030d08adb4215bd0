/*
 * Settles the command line before the game starts. Help, version and a refusal end the program
 * here; otherwise the settings asked for are passed on and RunGame's result becomes the exit code.
 */
#include <string>

#include "generated/version.h"
#include "platform/language.h"
#include "platform/option_text.h"
#include "platform/speech.h"
#include "platform/start_settings.h"
#include "shell/command_line.h"
#include "shell/game_main.h"

int main(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    switch (commandLine.action) {
        case CommandLineAction::kShowHelp:
            ShowOptionText(UsageText().c_str());
            return 0;
        case CommandLineAction::kShowVersion:
            ShowOptionText((std::string("hoshimi ") + HOSHIMI_VERSION + "\n").c_str());
            return 0;
        case CommandLineAction::kRefuse:
            RefuseOption(commandLine.refusal.c_str(), UsageText().c_str());
            // Tells a refused option apart from RunGame's 0 and -1.
            return 2;
        case CommandLineAction::kPlay:
            break;
    }
    // kAsLastTime matches neither branch, so no call is made and no mode is forced.
    if (commandLine.startingMode == StartingMode::kFullscreen) {
        SetStartingFullscreen(1);
    } else if (commandLine.startingMode == StartingMode::kWindowed) {
        SetStartingFullscreen(0);
    }
    if (!commandLine.language.empty()) {
        SetLanguage(commandLine.language.c_str());
    }
    // 0 is a real request, for silence, so only -1 counts as not asked.
    if (commandLine.narration != -1) {
        SetNarration(commandLine.narration);
    }
    return RunGame();
}
