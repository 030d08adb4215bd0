// Speech on Linux through speech-dispatcher, the desktop's speech service that Orca speaks
// through too: the player's own voice, rate and synthesiser, in the game's language. Its
// calls wait for the service (and the first may start it), so they are made on the
// speaking thread.
#include <libspeechd.h>

#include <atomic>
#include <cstdlib>

#include "platform/speaking_thread.h"

namespace {

// Speech-dispatcher numbers every message: the highest that has ended or been cut short,
// set by libspeechd's own thread, which calls back with no room for data of ours.
std::atomic<long> lastEndedId{-1};

void NoteEnded(size_t messageId, size_t, SPDNotificationType) {
    const long id = static_cast<long>(messageId);
    long seen = lastEndedId.load();
    while (id > seen && !lastEndedId.compare_exchange_weak(seen, id)) {
    }
}

// Without any output module the service takes every message and says none.
bool HasOutputModule(SPDConnection* connection) {
    char** modules = spd_list_modules(connection);
    const bool any = modules != nullptr && modules[0] != nullptr;
    if (modules != nullptr) {
        for (char** module = modules; *module != nullptr; ++module) {
            std::free(*module);
        }
        std::free(modules);
    }
    return any;
}

class SpeechDispatcherVoice : public Voice {
public:
    explicit SpeechDispatcherVoice(SPDConnection* connection) : connection_(connection) {
        connection_->callback_end = NoteEnded;
        connection_->callback_cancel = NoteEnded;
        tells_ = spd_set_notification_on(connection_, SPD_END) == 0 &&
                 spd_set_notification_on(connection_, SPD_CANCEL) == 0;
    }
    ~SpeechDispatcherVoice() override { spd_close(connection_); }

    bool Say(const std::vector<std::string>& utf8Pieces, const std::string& language,
             std::string& problem) override {
        spd_cancel(connection_);
        if (language != language_ && spd_set_language(connection_, language.c_str()) == 0) {
            language_ = language;
        }
        for (const std::string& piece : utf8Pieces) {
            const int id = spd_say(connection_, SPD_TEXT, piece.c_str());
            if (id < 0) {
                problem = "cannot speak: speech-dispatcher stopped answering; the game plays on";
                return false;
            }
            lastPieceId_ = id;
        }
        return true;
    }

    ServiceLineState Progress() override {
        if (!tells_) {
            return ServiceLineState::kUnknown;
        }
        return lastEndedId >= lastPieceId_ ? ServiceLineState::kDone : ServiceLineState::kSpeaking;
    }

private:
    SPDConnection* connection_;
    bool tells_ = false;
    std::string language_;
    long lastPieceId_ = -1;
};

std::unique_ptr<Voice> OpenSpeechDispatcher(std::string& problem) {
    lastEndedId = -1;
    char* error = nullptr;
    // SPEECHD_ADDRESS, when set, says where the service listens; speech-dispatcher is
    // started if it is installed but not running.
    SPDConnection* connection =
        spd_open2("hoshimi", "narration", "main", SPD_MODE_THREADED, nullptr, 1, &error);
    if (connection == nullptr) {
        // libspeechd tells its attempts at length: the first says enough.
        std::string why = error != nullptr ? error : "no answer";
        std::free(error);
        if (why.rfind("Error: ", 0) == 0) {
            why.erase(0, 7);
        }
        why = why.substr(0, why.find(". "));
        problem =
            "cannot speak: no speech service (speech-dispatcher: " + why + "); the game plays on";
        return nullptr;
    }
    if (!HasOutputModule(connection)) {
        problem =
            "cannot speak: speech-dispatcher has no voice (no output module); the game "
            "plays on";
    }
    return std::make_unique<SpeechDispatcherVoice>(connection);
}

}  // namespace

std::unique_ptr<Voice> OpenSystemVoice(std::string& problem) {
    return OpenSpeechDispatcher(problem);
}
