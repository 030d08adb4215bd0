// The speech service of a desktop: the system's voice, reached from the speaking thread.
#include "platform/speaking_thread.h"
#include "platform/system/speech_service.h"

void StartSpeechService() {
    StartSpeakingThread(OpenSystemVoice);
}

void PassLineToService(const std::vector<std::string>& utf8Pieces, const std::string& language,
                       bool spoken) {
    // Nothing on a desktop shows a line without saying it.
    if (spoken) {
        PassLineToSpeakingThread(utf8Pieces, language);
    }
}

// The desktop's switch is the V key alone.
void ShowNarrationTurned(bool) {}

ServiceLineState ServiceLineProgress() {
    return SpeakingThreadProgress();
}

std::string TakeServiceProblem() {
    return TakeSpeakingThreadProblem();
}

void StopSpeechService() {
    StopSpeakingThread();
}
