// What the command line answers without starting the game: the text an option asks for,
// and the refusal of one not understood. Each system shows it where whoever started the
// game will see it (platform/posix/option_text.cpp, platform/windows/option_text.cpp).
#pragma once

// What --help or --version asks for, shown where whoever asked will see it: on stdout, or
// on Windows, whose game has no console of its own, in the console it was started from,
// else in a message box. Needs no InitializePlatform.
void ShowOptionText(const char* text);
// A command line not understood ends the start as any start-up failure does, with its one
// line saying why (on Windows the log and a message box too), followed by the usage where
// a console shows it. Needs no InitializePlatform.
void RefuseOption(const char* refusal, const char* usage);
