// The log file a Windows player can open, since a game started by a double-click has no
// terminal to show its stderr.
#pragma once

// Appends a line to hoshimi.log beside the exe, or under %LOCALAPPDATA%\hoshimi\ where the
// exe's folder cannot be written (an install under Program Files).
void AppendToLogFile(const char* line);
