// A thread that says lines through a speech service whose calls may wait (to start the
// service, to find a voice, on a service that hangs), so that the frame's thread never
// does: it leaves its lines in a mailbox and reads back how far the service has got.
// The desktop systems' speech services share it, each with its own voice.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/system/speech_service.h"

class Voice {
public:
    virtual ~Voice() = default;
    // Says the pieces one after another in the language, cutting short the line before;
    // false, with the reason, once the service no longer answers.
    virtual bool Say(const std::vector<std::string>& utf8Pieces, const std::string& language,
                     std::string& problem) = 0;
    // Whether the line said last is still being said; asked on the speaking thread.
    virtual ServiceLineState Progress() = 0;
};

// Opens the system's voice, on the speaking thread, which also destroys it: null, with the
// reason, where there is none. A voice that opens but has a problem (no voice for the
// language) says so through `problem` too, as TakeServiceProblem words it.
using VoiceOpener = std::unique_ptr<Voice> (*)(std::string& problem);
// The opener of this system's voice, one per desktop system (speech-dispatcher, SAPI), which
// the desktop's speech service starts the thread with.
std::unique_ptr<Voice> OpenSystemVoice(std::string& problem);

// Starts the thread, which opens the voice; once until StopSpeakingThread.
void StartSpeakingThread(VoiceOpener open);
// A line, said once the thread gets to it, cutting short the one before.
void PassLineToSpeakingThread(const std::vector<std::string>& utf8Pieces,
                              const std::string& language);
ServiceLineState SpeakingThreadProgress();
// Lines passed and not yet handed to the service (for the probes).
int SpeakingThreadLinesWaiting();
// The first problem the thread met, once; empty otherwise.
std::string TakeSpeakingThreadProblem();
// Asks the thread to end and waits a moment at most: a thread stuck in a service that does
// not answer is left to end by itself.
void StopSpeakingThread();
