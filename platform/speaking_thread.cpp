#include "platform/speaking_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// How often the thread asks the service how far it has got while a line is being said.
constexpr std::chrono::milliseconds kProgressInterval{20};
// How long StopSpeakingThread waits for the thread.
constexpr int kStopWaitMs = 1000;
// Lines wait their turn while the service is slow (starting up, say): each still reaches
// it, to be cut short by the next at once, up to a bound that a service which stopped
// answering cannot push memory past.
constexpr std::size_t kMostLinesWaiting = 32;

struct Line {
    std::vector<std::string> pieces;
    std::string language;
};

// What the frame's thread and the speaking thread share. The thread holds it too, so that
// a thread left behind in a service that does not answer never touches freed memory.
struct Mailbox {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Line> waiting;
    unsigned linesPassed = 0;
    bool stopping = false;
    std::string problem;
    bool problemTaken = false;
    // Lines the thread has handed to the service, and how far the service has got.
    std::atomic<unsigned> linesSent{0};
    std::atomic<ServiceLineState> progress{ServiceLineState::kUnknown};
    std::atomic<bool> finished{false};
};

std::shared_ptr<Mailbox> mailbox;

void Report(Mailbox& box, const std::string& problem) {
    if (problem.empty()) {
        return;
    }
    std::lock_guard<std::mutex> lock(box.mutex);
    if (box.problem.empty()) {
        box.problem = problem;
    }
}

void Speak(std::shared_ptr<Mailbox> box, VoiceOpener open) {
    std::string problem;
    std::unique_ptr<Voice> voice = open(problem);
    Report(*box, problem);
    bool answering = voice != nullptr;
    while (true) {
        Line line;
        unsigned linesTaken = 0;
        {
            std::unique_lock<std::mutex> lock(box->mutex);
            const auto due = [&] { return !box->waiting.empty() || box->stopping; };
            if (box->progress == ServiceLineState::kSpeaking) {
                box->wake.wait_for(lock, kProgressInterval, due);
            } else {
                box->wake.wait(lock, due);
            }
            if (box->stopping) {
                break;
            }
            if (!box->waiting.empty()) {
                line = std::move(box->waiting.front());
                box->waiting.pop_front();
            }
            linesTaken = box->linesPassed - static_cast<unsigned>(box->waiting.size());
        }
        if (!line.pieces.empty() && answering) {
            answering = voice->Say(line.pieces, line.language, problem);
            Report(*box, problem);
        }
        box->progress = answering ? voice->Progress() : ServiceLineState::kUnknown;
        box->linesSent = linesTaken;
    }
    voice.reset();
    box->finished = true;
}

}  // namespace

void StartSpeakingThread(VoiceOpener open) {
    if (mailbox != nullptr) {
        return;
    }
    mailbox = std::make_shared<Mailbox>();
    std::thread(Speak, mailbox, open).detach();
}

void PassLineToSpeakingThread(const std::vector<std::string>& utf8Pieces,
                              const std::string& language) {
    if (mailbox == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(mailbox->mutex);
    if (mailbox->waiting.size() == kMostLinesWaiting) {
        mailbox->waiting.pop_front();
    }
    mailbox->waiting.push_back(Line{utf8Pieces, language});
    ++mailbox->linesPassed;
    mailbox->wake.notify_one();
}

ServiceLineState SpeakingThreadProgress() {
    if (mailbox == nullptr) {
        return ServiceLineState::kUnknown;
    }
    std::lock_guard<std::mutex> lock(mailbox->mutex);
    // Passed but not yet with the service: as good as being said.
    if (mailbox->linesSent != mailbox->linesPassed &&
        mailbox->progress != ServiceLineState::kUnknown) {
        return ServiceLineState::kSpeaking;
    }
    return mailbox->progress;
}

int SpeakingThreadLinesWaiting() {
    if (mailbox == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(mailbox->mutex);
    return static_cast<int>(mailbox->linesPassed - mailbox->linesSent);
}

std::string TakeSpeakingThreadProblem() {
    if (mailbox == nullptr) {
        return "";
    }
    std::lock_guard<std::mutex> lock(mailbox->mutex);
    if (mailbox->problemTaken || mailbox->problem.empty()) {
        return "";
    }
    mailbox->problemTaken = true;
    return mailbox->problem;
}

void StopSpeakingThread() {
    if (mailbox == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mailbox->mutex);
        mailbox->stopping = true;
        mailbox->wake.notify_one();
    }
    for (int waited = 0; waited < kStopWaitMs && !mailbox->finished; waited += 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    mailbox.reset();
}
