// The options a player may give the launcher. The game itself takes none: they are
// settled here, before it starts.
#pragma once

#include <string>

enum class CommandLineAction { kPlay, kShowHelp, kShowVersion, kRefuse };

// Which mode the window starts in for this run.
enum class StartingMode { kAsLastTime, kFullscreen, kWindowed };

struct CommandLine {
    CommandLineAction action = CommandLineAction::kPlay;
    StartingMode startingMode = StartingMode::kAsLastTime;
    // The language asked for with --language, one the game has; empty when none was.
    std::string language;
    // Narration asked for: 1 with --narration, 0 with --no-narration, -1 when neither.
    int narration = -1;
    // For kRefuse: the word that was not understood.
    std::string unknownWord;
    // For kRefuse: the one line that says why.
    std::string refusal;
};

// Reads the words after the program's name. Help and version win over everything else,
// so "hoshimi --bogus --help" still helps; of --fullscreen and --windowed the last counts,
// and so does the last --language, and the last of --narration and --no-narration.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// What --help prints.
std::string UsageText();
