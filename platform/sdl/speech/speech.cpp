// Narration in the SDL layer: the frame's pieces gathered and translated, handed to the
// system's speech service once the frame is shown, the switch and its V key, the screen
// reader that turns it on, and the music lowered while a line is said.
#include "platform/speech.h"

#include <SDL.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/language/narration_words.h"
#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/language/language_internal.h"
#include "platform/sdl/speech/speech_internal.h"
#include "platform/sdl/start_settings_internal.h"
#include "platform/spoken_pieces.h"
#include "platform/system/messages.h"
#include "platform/system/screen_reader.h"
#include "platform/system/speech_service.h"

namespace {

// The player's choice in this run, the command line's or the V key's; -1 where nobody has
// chosen.
int chosen = -1;
int remembered = -1;
bool narrationOn = false;

// Asked once, off the frame's thread: -1 until it answers.
std::atomic<int> screenReaderFound{-1};
SDL_Thread* screenReaderQuestion = nullptr;

std::vector<std::string> piecesOfFrame;
int millisecondsOfFrame = 0;

// The line handed over last: when, and how long such a line takes to say.
Uint64 lineHandedOverAt = 0;
int lineMilliseconds = 0;
// A service that says it is still speaking long after a line should have ended has lost
// track of it, and the choice the game holds for the line must not wait for ever: a
// player's voice may be slow, but not three times slower than an ordinary one.
constexpr int kSlowestVoice = 3;
constexpr int kLongestOverrunMs = 2000;

void AddPiece(const std::string& piece) {
    piecesOfFrame.push_back(piece);
    millisecondsOfFrame += ExpectedPieceMilliseconds(piece, TextBytes::kUtf8);
}

void PassLine(std::vector<std::string>& pieces, int milliseconds, bool spoken) {
    PassLineToService(pieces, ShownLanguage(), spoken);
    if (spoken) {
        lineHandedOverAt = SDL_GetTicks64();
        lineMilliseconds = milliseconds;
    }
    pieces.clear();
}

void TurnNarration(bool on) {
    narrationOn = on;
    ShowNarrationTurned(on);
    if (on) {
        StartSpeechService();
    }
}

int AskScreenReader(void*) {
    screenReaderFound = ScreenReaderRunning() ? 1 : 0;
    return 0;
}

bool LineStillSaid() {
    if (lineHandedOverAt == 0) {
        return false;
    }
    const Uint64 elapsed = SDL_GetTicks64() - lineHandedOverAt;
    switch (ServiceLineProgress()) {
        case ServiceLineState::kDone:
            return false;
        case ServiceLineState::kSpeaking:
            return elapsed <
                   static_cast<Uint64>(lineMilliseconds * kSlowestVoice + kLongestOverrunMs);
        case ServiceLineState::kUnknown:
            break;
    }
    return elapsed < static_cast<Uint64>(lineMilliseconds);
}

}  // namespace

int SetNarration(int on) {
    ChooseStartingNarration(on < 0 ? -1 : on != 0 ? 1 : 0);
    return 0;
}

void ChooseNarration(int startingChoice, int rememberedChoice) {
    chosen = startingChoice;
    remembered = rememberedChoice;
    const int choice = chosen != -1 ? chosen : remembered;
    TurnNarration(choice == 1);
    if (choice == -1 && screenReaderQuestion == nullptr) {
        screenReaderQuestion = SDL_CreateThread(AskScreenReader, "hoshimi screen reader", nullptr);
    }
}

int NarrationToRemember() {
    return chosen != -1 ? chosen : remembered;
}

bool NarrationNewlyChosen() {
    return chosen != -1 && chosen != remembered;
}

bool HandleNarrationKey(const SDL_Keysym& key) {
    if (key.scancode != SDL_SCANCODE_V || (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) {
        return false;
    }
    chosen = narrationOn ? 0 : 1;
    TurnNarration(chosen == 1);
    const std::string words = SaidText(narrationOn ? kNarrationOnWords : kNarrationOffWords);
    if (narrationOn) {
        // Said first of this frame's line, which would otherwise cut it short at once.
        piecesOfFrame.insert(piecesOfFrame.begin(), words);
        millisecondsOfFrame += ExpectedPieceMilliseconds(words, TextBytes::kUtf8);
    } else {
        std::vector<std::string> line = {words};
        PassLine(line, ExpectedPieceMilliseconds(words, TextBytes::kUtf8), true);
    }
    return true;
}

void SwitchNarrationQuietly(bool on) {
    TurnNarration(on);
}

int SayText(const char* text, const char* insertedText) {
    if (text == nullptr) {
        return -1;
    }
    std::string piece = SaidText(text);
    if (insertedText != nullptr) {
        piece = FilledIn(piece, "%s", SaidText(insertedText));
    }
    AddPiece(piece);
    return 0;
}

int SayNumberText(const char* format, int number) {
    if (format == nullptr) {
        return -1;
    }
    AddPiece(FilledIn(SaidText(format), "%d", std::to_string(number)));
    return 0;
}

int IsNarrationOn() {
    return narrationOn ? 1 : 0;
}

int IsLineBeingSaid() {
    return narrationOn && LineStillSaid() ? 1 : 0;
}

void HandOverSpokenLine() {
    // A screen reader found running turns narration on, unless the player has chosen.
    if (screenReaderFound == 1 && NarrationToRemember() == -1 && !narrationOn) {
        TurnNarration(true);
    }
    if (!piecesOfFrame.empty()) {
        PassLine(piecesOfFrame, millisecondsOfFrame, narrationOn);
        millisecondsOfFrame = 0;
    }
    LowerMusic(IsLineBeingSaid() != 0);
    const std::string problem = TakeServiceProblem();
    if (!problem.empty()) {
        ReportProblem("narration: %s", problem.c_str());
    }
}

void StopNarration() {
    StopSpeechService();
    if (screenReaderQuestion != nullptr) {
        SDL_WaitThread(screenReaderQuestion, nullptr);
        screenReaderQuestion = nullptr;
    }
    screenReaderFound = -1;
    piecesOfFrame.clear();
    millisecondsOfFrame = 0;
    lineHandedOverAt = 0;
    narrationOn = false;
}
