// The system's speech, as narration uses it: speech-dispatcher on Linux, SAPI on Windows,
// the page in a browser. Every call returns at once: the service is reached from a thread
// of its own, so a slow or hung one never holds a frame.
#pragma once

#include <string>
#include <vector>

// Begins reaching the service, once; later calls do nothing. Nothing is reached before.
void StartSpeechService();
// Says the pieces one after another, in the language ("en", "ja"), cutting short whatever
// it was saying. Unspoken, a line is only shown where the system shows lines to screen
// readers (a page's live region), and what is being said goes on.
void PassLineToService(const std::vector<std::string>& utf8Pieces, const std::string& language,
                       bool spoken);

// Narration was turned on or off, by the player or as the game starts: where the system
// shows a switch of its own (a page's), it shows it so; elsewhere nothing.
void ShowNarrationTurned(bool on);

enum class ServiceLineState { kUnknown, kSpeaking, kDone };
// Whether the line passed last is still being said, where the service tells.
ServiceLineState ServiceLineProgress();

// What the player should know of the service, once, as the rest of a line that starts
// "narration: ": why it cannot speak ("cannot speak: ..."), or which voice speaks instead;
// empty otherwise.
std::string TakeServiceProblem();

// Lets go of the service, waiting a moment at most for its thread.
void StopSpeechService();
