// Where the game keeps what it remembers between runs, and how such a file is read and
// replaced. Each system says its own: POSIX keeps it under $XDG_CONFIG_HOME/hoshimi.
#pragma once

#include <string>

// The folder for the game's remembered files, made on the first save; empty when there
// is nowhere to keep anything, and then nothing is remembered.
std::string SettingsFolder();

enum class SettingsFileRead { kRead, kMissing, kUnreadable };

// Reads a small text file whole (a few kilobytes at most); the reason when unreadable.
SettingsFileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& reason);

// Replaces the file with the text, making its folder if need be. A crash or a full disk
// leaves either the old file or the whole new one, never a part. False with the reason
// when the old file had to stay.
bool ReplaceSettingsFile(const std::string& path, const std::string& text, std::string& reason);
