// A stand-in for the platform that draws nothing and remembers every call, so tests
// can run the real scenes and read back, frame by frame, what they asked for. A text is
// recorded as the player would read it: the game's own in Japanese, the default, and its
// translation once SetLanguage has chosen another language.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace recording {

// One platform call: its name, its integer arguments in order (colours included), the
// text or path it was given, and the handles it handed out (one per cell for cells).
struct Call {
    std::string name;
    std::vector<std::int64_t> args;
    std::string text;
    std::vector<int> handles;
};

// The calls of one frame; a frame ends with its PresentScreen call.
using Frame = std::vector<Call>;

// Keys held in each frame: entry i is what IsKeyDown reports after i PresentScreens.
using KeyScript = std::vector<std::set<int>>;

// A line narration was handed (platform/speech.h), kept apart from the frames' calls so that
// the calls stay what they were before the game spoke: the frame it was handed over in (the
// count of PresentScreens before it), and its pieces in order, each as the player would
// hear it.
struct SpokenLine {
    int frame;
    std::vector<std::string> pieces;
};

enum class HandleKind { kPicture, kFont, kMusic, kSound };

class RecordingPlatform {
public:
    // Forgets every call, handle, key and setting: a fresh run.
    static void Reset();

    // Keys for each frame. Once the script has run out ProcessWindowMessages reports
    // the window closed, on that call and every later one.
    static void SetKeyScript(KeyScript script);
    // Adds one more frame's keys to the script, for a player that decides as it goes.
    static void AddKeyFrame(std::set<int> keys);
    // Loads of this path (or font face) fail with -1.
    static void MarkMissing(const std::string& path);
    // Makes the next InitializePlatform return -1.
    static void FailInitialize();
    // What GetStringWidthWithFont reports for exactly this text; other texts measure
    // 9 pixels per byte.
    static void SetStringWidth(const std::string& text, int width);

    // Every line narration was handed so far, said or not. While narration is on a line is
    // being said for as long as ExpectedPieceMilliseconds gives its pieces, in whole frames.
    static const std::vector<SpokenLine>& SpokenLines();

    // Every frame so far, the one still open last (it may be empty).
    static const std::vector<Frame>& Frames();
    // Every call so far, in order.
    static std::vector<Call> AllCalls();
    // Number of PresentScreen calls so far.
    static int PresentedFrames();
    // Handles loaded and not yet released.
    static std::set<int> LiveHandles();
    // What the game last told MarkNightUnderWay (0 before it has): kept aside, not recorded
    // as a call, as no player sees it.
    static int NightUnderWay();
    // What NightFilesArrivedPercent reports from now on: 100, every file here, unless set.
    // Asked, not recorded, as the frame loop of a desktop never sees it.
    static void SetNightFilesPercent(int percent);
    // The same for TitlePagesArrivedPercent.
    static void SetTitlePagesPercent(int percent);
    // The colour value MakeColor returns for these components, without recording.
    static unsigned int ColorOf(int red, int green, int blue);
};

}  // namespace recording
