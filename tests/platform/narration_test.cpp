// Narration in the real layer: the V key switches it and the switch is remembered; a line
// counts as being said for its length where no service tells, with the music lowered
// meanwhile; a service that never answers holds no frame; and a screen reader turns it on,
// as the accessibility bus tells, while no bus means none.
#include <SDL.h>
#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/platform.h"
#include "platform/speech.h"
#include "platform/spoken_pieces.h"
#include "platform/system/screen_reader.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, which does not jump when the system's time is set.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each test calls Start itself, because the environment variables and any choice made with
// SetNarration have to be in place before the platform starts.
class NarrationTest : public testing::Test {
protected:
    void SetUp() override {
        UseOwnLockFile();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hoshimi-narration-XXXXXX").string();
        // mkdtemp fills in the X's within pattern itself, so scratch_ can be taken from it only
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        // Settings go to the scratch folder: each test begins with none, and a second start within
        // a test finds what the first one saved.
        setenv("XDG_CONFIG_HOME", scratch_.c_str(), 1);
        // No speech service, and none started in its stead; no session bus.
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + PathOf("speechd.sock")).c_str(), 1);
        setenv("SPEECHD_CMD", "/bin/false", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + PathOf("no-bus")).c_str(), 1);
        SetFramePacing(0);
    }
    void TearDown() override {
        // The shutdown comes before the folder is removed, since it may still write settings
        // there. The narration choice, the pacing and the variables belong to the whole process
        // and would otherwise carry over into the next test.
        ShutdownPlatform();
        SetNarration(-1);
        SetFramePacing(1);
        unsetenv("SPEECHD_ADDRESS");
        unsetenv("SPEECHD_CMD");
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::filesystem::remove_all(scratch_);
        std::filesystem::remove(getenv("HOSHIMI_LOCK_FILE"));
    }

    std::string PathOf(const std::string& name) const { return (scratch_ / name).string(); }

    void Start() {
        ChangeWindowMode(1);
        SetScreenMode(640, 480, 32, 60);
        ASSERT_EQ(InitializePlatform(), 0);
    }

    // Queues press and release before a single ProcessWindowMessages call, so each use is one
    // whole tap and switches narration once.
    static void PressV() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = SDL_SCANCODE_V;
            event.key.keysym.sym = SDLK_v;
            SDL_PushEvent(&event);
        }
        ProcessWindowMessages();
        PresentScreen();
    }

    // A missing file gives an empty string. Tests read this after ShutdownPlatform, by which time
    // the switch must have been saved.
    std::string SettingsText() const {
        std::ifstream file(scratch_ / "hoshimi" / "window", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path scratch_;
};

TEST_F(NarrationTest, TheVKeySwitchesItAndTheSwitchIsRemembered) {
    Start();
    EXPECT_EQ(IsNarrationOn(), 0);
    PressV();
    EXPECT_EQ(IsNarrationOn(), 1);
    ShutdownPlatform();
    EXPECT_NE(SettingsText().find("narration=on\n"), std::string::npos) << SettingsText();

    Start();
    EXPECT_EQ(IsNarrationOn(), 1);
    PressV();
    EXPECT_EQ(IsNarrationOn(), 0);
    ShutdownPlatform();
    EXPECT_NE(SettingsText().find("narration=off\n"), std::string::npos) << SettingsText();

    // The player's choice on the command line wins over the remembered one, and is kept.
    SetNarration(1);
    Start();
    EXPECT_EQ(IsNarrationOn(), 1);
    ShutdownPlatform();
    EXPECT_NE(SettingsText().find("narration=on\n"), std::string::npos) << SettingsText();
}

TEST_F(NarrationTest, ALineTakesItsLengthWithTheMusicLoweredAndNoServiceSaysSoOnce) {
    SetNarration(1);
    // Captured from before the start until after the shutdown, so the notice is counted whenever
    // in the run it comes.
    testing::internal::CaptureStderr();
    Start();
    PresentScreen();
    EXPECT_EQ(IsLineBeingSaid(), 0);
    EXPECT_FALSE(MusicLoweredForSpeech());
    // Said through no service at all, a line lasts as long as a voice would take.
    const char* line = "Congratulations!";
    const double expectedMs = ExpectedPieceMilliseconds(line, TextBytes::kUtf8);
    SayText(line);
    PresentScreen();
    const Clock::time_point said = Clock::now();
    EXPECT_EQ(IsLineBeingSaid(), 1);
    EXPECT_TRUE(MusicLoweredForSpeech());
    // The limit of 5000 ms keeps a line that never ends from hanging the test.
    while (IsLineBeingSaid() != 0 && MillisecondsSince(said) < 5000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        PresentScreen();
    }
    // The margin covers the 10 ms steps of the loop and some delay on a busy machine.
    EXPECT_NEAR(MillisecondsSince(said), expectedMs, 200.0);
    // The music gets one more frame after the line's end to come back up.
    PresentScreen();
    EXPECT_FALSE(MusicLoweredForSpeech());
    ShutdownPlatform();
    const std::string told = testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    // Each search begins one character past the last hit, so this counts every appearance of the
    // notice.
    for (std::size_t at = told.find("narration: cannot speak"); at != std::string::npos;
         at = told.find("narration: cannot speak", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u) << told;
}

TEST_F(NarrationTest, AServiceThatNeverAnswersHoldsNoFrame) {
    // A socket that takes connections and never says a word.
    const std::string path = PathOf("speechd.sock");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The kernel completes connections up to the backlog without an accept, so a client gets
    // through and then waits for an answer that never comes.
    ASSERT_EQ(listen(listener, 4), 0);

    SetNarration(1);
    Start();
    double slowestMs = 0.0;
    for (int frame = 0; frame < 30; ++frame) {
        // A new line in every frame, so there is speech wanting the service throughout.
        SayText("Congratulations!");
        const Clock::time_point start = Clock::now();
        ProcessWindowMessages();
        PresentScreen();
        // The slowest frame is what counts; an average would hide a single long stall.
        slowestMs = std::max(slowestMs, MillisecondsSince(start));
    }
    EXPECT_LT(slowestMs, 100.0);
    // Letting go of the service waits a moment at most.
    const Clock::time_point stop = Clock::now();
    ShutdownPlatform();
    EXPECT_LT(MillisecondsSince(stop), 2000.0);
    close(listener);
}

// A session bus of the test's own (dbus-daemon) on which this process plays the
// accessibility bus, answering ScreenReaderEnabled as at-spi does while Orca runs.
class AccessibilityBus {
public:
    // Starts the daemon, reads its address, takes the bus name and only then starts answering,
    // returning early when a step fails. Until the daemon has printed its address, Address() is
    // empty, which is how a test sees that it did not start.
    explicit AccessibilityBus(bool screenReaderEnabled) : enabled_(screenReaderEnabled) {
        int output[2];
        if (pipe(output) != 0) {
            return;
        }
        daemon_ = fork();
        if (daemon_ == 0) {
            // The child's standard output becomes the pipe, so the address asked for with
            // --print-address=1 reaches the parent.
            dup2(output[1], 1);
            execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1",
                   nullptr);
            // Reached only if execlp fails. _exit ends the child without running the exit handlers
            // or flushing the buffers it copied from the test process.
            _exit(127);
        }
        // With this end left open, fgets would wait forever on a daemon that died without
        // printing, because end of file comes only when every write end is closed.
        close(output[1]);
        char line[512] = {};
        FILE* printed = fdopen(output[0], "r");
        if (printed == nullptr || std::fgets(line, sizeof line, printed) == nullptr) {
            return;
        }
        address_ = line;
        // Cuts the trailing newline. If there is nothing else, find_last_not_of gives npos, and
        // npos + 1 is 0, which empties the string.
        address_.erase(address_.find_last_not_of("\n") + 1);
        DBusError error;
        dbus_error_init(&error);
        // A private connection may be closed by its owner, as the destructor does; libdbus does
        // not allow that for a shared one.
        bus_ = dbus_connection_open_private(address_.c_str(), &error);
        if (bus_ == nullptr || !dbus_bus_register(bus_, &error) ||
            dbus_bus_request_name(bus_, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            dbus_error_free(&error);
            return;
        }
        // Comes last, so that the thread takes over bus_ only after the set-up calls on it are
        // done.
        answering_ = std::thread([this] { Answer(); });
    }
    ~AccessibilityBus() {
        // The thread is stopped and joined before the connection it reads from is closed. It looks
        // at the flag after each wait of at most 20 ms, so the join is short.
        stop_ = true;
        if (answering_.joinable()) {
            answering_.join();
        }
        if (bus_ != nullptr) {
            dbus_connection_close(bus_);
            dbus_connection_unref(bus_);
        }
        // A failed fork leaves -1 here, and kill would take that as every process it may signal.
        // waitpid then collects the ended daemon, so that no zombie stays behind.
        if (daemon_ > 0) {
            kill(daemon_, SIGTERM);
            waitpid(daemon_, nullptr, 0);
        }
    }
    const std::string& Address() const { return address_; }

private:
    void Answer() {
        while (!stop_) {
            dbus_connection_read_write(bus_, 20);
            // One read can bring several messages, so the queue is emptied before the next wait.
            // Those that are not the expected question are released without an answer.
            while (DBusMessage* call = dbus_connection_pop_message(bus_)) {
                if (dbus_message_is_method_call(call, "org.freedesktop.DBus.Properties", "Get") &&
                    dbus_message_has_path(call, "/org/a11y/bus")) {
                    const char* interface = "";
                    const char* property = "";
                    dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &interface,
                                          DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
                    if (std::string(interface) == "org.a11y.Status" &&
                        std::string(property) == "ScreenReaderEnabled") {
                        DBusMessage* reply = dbus_message_new_method_return(call);
                        DBusMessageIter answer;
                        DBusMessageIter variant;
                        dbus_message_iter_init_append(reply, &answer);
                        // Properties.Get returns its value inside a variant, so the boolean goes
                        // into a container of signature "b" and not straight into the reply.
                        dbus_message_iter_open_container(&answer, DBUS_TYPE_VARIANT, "b", &variant);
                        // libdbus reads a full dbus_bool_t from this address, which is wider than
                        // a C++ bool.
                        dbus_bool_t value = enabled_ ? TRUE : FALSE;
                        dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &value);
                        dbus_message_iter_close_container(&answer, &variant);
                        dbus_connection_send(bus_, reply, nullptr);
                        dbus_message_unref(reply);
                    }
                }
                dbus_message_unref(call);
            }
        }
    }

    bool enabled_;
    pid_t daemon_ = -1;
    std::string address_;
    DBusConnection* bus_ = nullptr;
    std::thread answering_;
    // Written by the destructor while the answering thread reads it, hence atomic.
    std::atomic<bool> stop_{false};
};

TEST_F(NarrationTest, AScreenReaderTurnsItOnUnlessThePlayerTurnedItOff) {
    AccessibilityBus bus(true);
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    // Asked directly first, so that a failure further down points at the platform and not at the
    // bus.
    ASSERT_TRUE(ScreenReaderRunning());

    // Asked off the frame's thread: narration comes on a few frames into the run.
    Start();
    const Clock::time_point start = Clock::now();
    // Gives the background answer up to 3 seconds, and leaves as soon as narration is on.
    while (IsNarrationOn() == 0 && MillisecondsSince(start) < 3000) {
        ProcessWindowMessages();
        PresentScreen();
    }
    EXPECT_EQ(IsNarrationOn(), 1);
    ShutdownPlatform();
    // Not the player's choice: nothing is remembered.
    EXPECT_EQ(SettingsText().find("narration"), std::string::npos) << SettingsText();

    SetNarration(0);
    Start();
    // The bus still says yes. Thirty frames of at least 5 ms give that answer 150 ms or more to
    // arrive, and it must not override the player's choice.
    for (int frame = 0; frame < 30; ++frame) {
        PresentScreen();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(IsNarrationOn(), 0);
}

TEST_F(NarrationTest, NoBusOrNoAccessibilityBusMeansNoScreenReader) {
    const Clock::time_point start = Clock::now();
    // SetUp points the session bus at a socket that is not there, so this is the case without a
    // bus. The second call below reaches one that answers no.
    EXPECT_FALSE(ScreenReaderRunning());
    AccessibilityBus bus(false);
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    EXPECT_FALSE(ScreenReaderRunning());
    // Covers both questions and the start of the daemon, so neither question may sit out a long
    // reply timeout.
    EXPECT_LT(MillisecondsSince(start), 3000.0);
}

}  // namespace
