// Narration in a browser: the page is the speech service. Every line goes to the page,
// which keeps it in a live region for a screen reader to read, said or not, and says it
// with the browser's speech where narration is on. Without a page that takes lines (the
// game's tests under Node) a line goes nowhere.
#include "platform/system/speech_service.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, PassLineToPage, (const char* line, const char* language, int spoken), {
    if (typeof Module["hoshimiSay"] == "function") {
        Module["hoshimiSay"](UTF8ToString(line), UTF8ToString(language), spoken != 0);
    }
});
EM_JS(void, ShowNarrationOnPage, (int on), {
    if (typeof Module["hoshimiNarrationTurned"] == "function") {
        Module["hoshimiNarrationTurned"](on != 0);
    }
});
// 1 while the page's voice speaks, 0 once it is silent, -1 where the page cannot tell.
EM_JS(int, PageIsSpeaking, (), {
    if (typeof Module["hoshimiSpeaking"] == "function") {
        return Module["hoshimiSpeaking"]() ? 1 : 0;
    }
    return -1;
});
// clang-format on

void StartSpeechService() {}

void PassLineToService(const std::vector<std::string>& utf8Pieces, const std::string& language,
                       bool spoken) {
    // One piece a line: a live region reads them as the sentences they are.
    std::string line;
    for (const std::string& piece : utf8Pieces) {
        line += (line.empty() ? "" : "\n") + piece;
    }
    PassLineToPage(line.c_str(), language.c_str(), spoken ? 1 : 0);
}

void ShowNarrationTurned(bool on) {
    ShowNarrationOnPage(on ? 1 : 0);
}

ServiceLineState ServiceLineProgress() {
    const int speaking = PageIsSpeaking();
    return speaking < 0    ? ServiceLineState::kUnknown
           : speaking != 0 ? ServiceLineState::kSpeaking
                           : ServiceLineState::kDone;
}

std::string TakeServiceProblem() {
    return "";
}

void StopSpeechService() {}
