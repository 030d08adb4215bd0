// The recording double: every platform call remembered, frame by frame, nothing drawn.
#include "testing/recording/recording_platform.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <utility>

#include "platform/language/catalogs.h"
#include "platform/platform.h"
#include "platform/speech.h"
#include "platform/spoken_pieces.h"

namespace recording {
namespace {

// Everything the double remembers sits in this one value, so that Reset can start afresh by
// assigning a new State. A setting added here with a default is therefore reset as well.
struct State {
    // Starts with one open, empty frame, so back() is valid before anything is presented.
    // PresentScreen adds one frame and one to presented together, which keeps the size at
    // presented + 1.
    std::vector<Frame> frames{Frame{}};
    KeyScript keyScript;
    std::set<std::string> missing;
    std::map<std::string, int> stringWidths;
    // Handles given out and not yet released, with their kind, so that Release can refuse a handle
    // of another kind.
    std::map<int, HandleKind> live;
    // Counts up across all kinds and is never wound back short of Reset, so an old handle can't
    // come to mean a newer resource.
    int nextHandle = 1;
    int presented = 0;
    bool failInitialize = false;
    bool windowClosed = false;
    int nightUnderWay = 0;
    int nightFilesPercent = 100;
    int titlePagesPercent = 100;
    std::string language = kOriginalLanguage;
    std::vector<SpokenLine> spoken;
    // The pieces and their milliseconds gather here until PresentScreen joins them into one spoken
    // line and empties both.
    std::vector<std::string> piecesOfFrame;
    int millisecondsOfFrame = 0;
    bool narrationOn = false;
    // The first frame (by PresentScreens) in which the last line is no longer being said.
    int lineSaidUntil = 0;
};

State& Recorder() {
    static State state;
    return state;
}

// Appends to the open frame. The reference returned points into that frame's vector, so it holds
// only until the next Record, which may move the calls; add the handles before recording anything
// else.
Call& Record(std::string name, std::vector<std::int64_t> args, std::string text = {}) {
    Frame& frame = Recorder().frames.back();
    frame.push_back(Call{std::move(name), std::move(args), std::move(text), {}});
    return frame.back();
}

int NewHandle(HandleKind kind) {
    State& state = Recorder();
    int handle = state.nextHandle++;
    state.live[handle] = kind;
    return handle;
}

// A text as the player would read it: the game's own, or its translation.
std::string Shown(const std::string& text) {
    const char* translated = TranslatedText(Recorder().language, text.c_str());
    return translated != nullptr ? translated : text;
}

// A text as the player would hear it, and how its bytes are written.
std::string Heard(const char* text, TextBytes& bytes) {
    const char* translated = SpokenTranslation(Recorder().language, text);
    bytes = translated != nullptr ? TextBytes::kUtf8 : TextBytes::kCp932;
    return translated != nullptr ? translated : text;
}

// Pieces handed over in the same frame add up to one line, whose time is the sum of theirs.
// Narration being off doesn't stop them from being kept.
void AddPiece(const std::string& piece, TextBytes bytes) {
    State& state = Recorder();
    state.piecesOfFrame.push_back(piece);
    state.millisecondsOfFrame += ExpectedPieceMilliseconds(piece, bytes);
}

bool IsMissing(const char* path) {
    return Recorder().missing.count(path) != 0;
}

// A failed load records -1 among the call's handles and uses up no handle number. NewHandle
// records nothing, so the call passed in stays valid throughout.
int Load(Call& call, const char* path, HandleKind kind) {
    int handle = IsMissing(path) ? -1 : NewHandle(kind);
    call.handles.push_back(handle);
    return handle;
}

// The call is recorded before the handle is checked, so mistaken releases show in the frames too.
// An unknown handle, one already released or one of another kind gives -1, and in the last case
// the handle stays live.
int Release(const char* name, int handle, HandleKind kind) {
    Record(name, {handle});
    auto found = Recorder().live.find(handle);
    if (found == Recorder().live.end() || found->second != kind) {
        return -1;
    }
    Recorder().live.erase(found);
    return 0;
}

}  // namespace

void RecordingPlatform::Reset() {
    Recorder() = State{};
}

// Replaces the whole script but doesn't wind back the frame count: after 5 presented frames, the
// entry in use is number 5 of the new script.
void RecordingPlatform::SetKeyScript(KeyScript script) {
    Recorder().keyScript = std::move(script);
}

void RecordingPlatform::MarkMissing(const std::string& path) {
    Recorder().missing.insert(path);
}

void RecordingPlatform::FailInitialize() {
    Recorder().failInitialize = true;
}

// The text is matched as shown, after translation, so with another language chosen the width must
// be set for the translated text.
void RecordingPlatform::SetStringWidth(const std::string& text, int width) {
    Recorder().stringWidths[text] = width;
}

// The new entry must be in place before ProcessWindowMessages finds the script used up, since a
// window once closed stays closed whatever is added later.
void RecordingPlatform::AddKeyFrame(std::set<int> keys) {
    Recorder().keyScript.push_back(std::move(keys));
}

// A line appears here only once its frame is presented; pieces of the frame still open are not in
// it yet.
const std::vector<SpokenLine>& RecordingPlatform::SpokenLines() {
    return Recorder().spoken;
}

// Refers to the live record, which grows as calls are made and is emptied by Reset. Copy it to
// keep a run's frames beyond that.
const std::vector<Frame>& RecordingPlatform::Frames() {
    return Recorder().frames;
}

std::vector<Call> RecordingPlatform::AllCalls() {
    std::vector<Call> calls;
    for (const Frame& frame : Recorder().frames) {
        calls.insert(calls.end(), frame.begin(), frame.end());
    }
    return calls;
}

int RecordingPlatform::PresentedFrames() {
    return Recorder().presented;
}

std::set<int> RecordingPlatform::LiveHandles() {
    std::set<int> handles;
    for (const auto& [handle, kind] : Recorder().live) {
        handles.insert(handle);
    }
    return handles;
}

int RecordingPlatform::NightUnderWay() {
    return Recorder().nightUnderWay;
}

void RecordingPlatform::SetNightFilesPercent(int percent) {
    Recorder().nightFilesPercent = percent;
}

void RecordingPlatform::SetTitlePagesPercent(int percent) {
    Recorder().titlePagesPercent = percent;
}

// Alpha is always full and each component keeps only its low 8 bits: (255, 128, 0) gives
// 0xFFFF8000, while 256 wraps round to 0.
unsigned int RecordingPlatform::ColorOf(int red, int green, int blue) {
    return 0xFF000000u | static_cast<unsigned int>(red & 0xFF) << 16 |
           static_cast<unsigned int>(green & 0xFF) << 8 | static_cast<unsigned int>(blue & 0xFF);
}

}  // namespace recording

using recording::HandleKind;
using recording::RecordingPlatform;

int ChangeWindowMode(int windowed) {
    recording::Record("ChangeWindowMode", {windowed});
    return 0;
}

int SetStartingFullscreen(int fullscreen) {
    recording::Record("SetStartingFullscreen", {fullscreen});
    return 0;
}

int SetLanguage(const char* language) {
    recording::Record("SetLanguage", {}, language != nullptr ? language : "");
    // The request is recorded even when refused, with null noted as an empty text. A refusal
    // leaves the previous language in force.
    if (language == nullptr || !IsShownLanguage(language)) {
        return -1;
    }
    recording::Recorder().language = language;
    return 0;
}

int SetScreenMode(int width, int height, int colorBitDepth, int refreshRate) {
    recording::Record("SetScreenMode", {width, height, colorBitDepth, refreshRate});
    return 0;
}

int InitializePlatform() {
    recording::Record("InitializePlatform", {});
    return recording::Recorder().failInitialize ? -1 : 0;
}

int SetDrawTarget(int target) {
    recording::Record("SetDrawTarget", {target});
    return 0;
}

int ProcessWindowMessages() {
    recording::Record("ProcessWindowMessages", {});
    auto& state = recording::Recorder();
    // A script of 3 entries covers presented counts 0, 1 and 2, and the window closes when this is
    // called at 3. An empty script closes it on the first call.
    if (state.presented >= static_cast<int>(state.keyScript.size())) {
        state.windowClosed = true;
    }
    return state.windowClosed ? -1 : 0;
}

int IsKeyDown(int keyCode) {
    recording::Record("IsKeyDown", {keyCode});
    const auto& state = recording::Recorder();
    // Past the end of the script no key is held; this check also keeps the index below within
    // range.
    if (state.presented >= static_cast<int>(state.keyScript.size())) {
        return 0;
    }
    return state.keyScript[state.presented].count(keyCode) != 0 ? 1 : 0;
}

int ClearScreen() {
    recording::Record("ClearScreen", {});
    return 0;
}

int PresentScreen() {
    // Recorded before the new frame is opened, so that the call ends the frame it presents.
    recording::Record("PresentScreen", {});
    auto& state = recording::Recorder();
    // A frame without pieces leaves lineSaidUntil alone, so an earlier line goes on. A new line
    // replaces the time left of the one before, even when it is shorter.
    if (!state.piecesOfFrame.empty()) {
        state.spoken.push_back(recording::SpokenLine{state.presented, state.piecesOfFrame});
        // Milliseconds become frames at 60 a second, rounded up: 100 ms gives 6 frames, 101 ms
        // gives 7.
        const int frames = (state.millisecondsOfFrame * 60 + 999) / 1000;
        // The extra 1 stands for the present under way, not counted yet. With presented at 10 and
        // 6 frames to say, this is 17, and the line is being said at counts 11 to 16.
        state.lineSaidUntil = state.presented + 1 + frames;
        state.piecesOfFrame.clear();
        state.millisecondsOfFrame = 0;
    }
    ++state.presented;
    state.frames.emplace_back();
    return 0;
}

void MarkNightUnderWay(int underWay) {
    recording::Recorder().nightUnderWay = underWay;
}

int NightFilesArrivedPercent() {
    return recording::Recorder().nightFilesPercent;
}

int TitlePagesArrivedPercent() {
    return recording::Recorder().titlePagesPercent;
}

int ShutdownPlatform() {
    recording::Record("ShutdownPlatform", {});
    // Whatever was still loaded counts as gone, so releasing it afterwards gives -1. Recorded
    // calls and the handle numbering carry on.
    recording::Recorder().live.clear();
    return 0;
}

int LoadPicture(const char* path, int flags) {
    auto& call = recording::Record("LoadPicture", {flags}, path);
    return recording::Load(call, path, HandleKind::kPicture);
}

int LoadPictureCells(const char* path, int cellCount, int cellsAcross, int cellsDown, int cellWidth,
                     int cellHeight, int* cells, int flags) {
    auto& call =
        recording::Record("LoadPictureCells",
                          {cellCount, cellsAcross, cellsDown, cellWidth, cellHeight, flags}, path);
    // Asked once for the sheet, so either every cell gets its own handle, to be released
    // separately, or every cell is -1.
    bool missing = recording::IsMissing(path);
    for (int i = 0; i < cellCount; ++i) {
        cells[i] = missing ? -1 : recording::NewHandle(HandleKind::kPicture);
        call.handles.push_back(cells[i]);
    }
    return missing ? -1 : 0;
}

int DrawPicture(int x, int y, int picture, int transparent) {
    recording::Record("DrawPicture", {x, y, picture, transparent});
    return 0;
}

int SetBlendMode(int mode, int param) {
    recording::Record("SetBlendMode", {mode, param});
    return 0;
}

int DrawRectangle(int x1, int y1, int x2, int y2, unsigned int color, int filled) {
    // The arguments are 64 bits wide, so an opaque colour such as 0xFF000000 is recorded as a
    // positive number.
    recording::Record("DrawRectangle", {x1, y1, x2, y2, color, filled});
    return 0;
}

unsigned int MakeColor(int red, int green, int blue) {
    recording::Record("MakeColor", {red, green, blue});
    return RecordingPlatform::ColorOf(red, green, blue);
}

int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int handle) {
    auto& call = recording::Record(
        "CreateFontToHandle", {size, thickness, fontType, charSet, edgeSize, italic, handle}, face);
    // The face name is looked up among the missing paths, which lets a test make a font fail as it
    // would a file.
    return recording::Load(call, face, HandleKind::kFont);
}

int DrawStringWithFont(int x, int y, const char* text, unsigned int color, int font,
                       unsigned int edgeColor, int vertical) {
    recording::Record("DrawStringWithFont", {x, y, color, font, edgeColor, vertical},
                      recording::Shown(text));
    return 0;
}

int GetStringWidthWithFont(const char* text, int length, int font, int vertical) {
    // Only the first length bytes are taken, and that part is translated as a text of its own.
    const std::string measured =
        recording::Shown(std::string(text, static_cast<std::size_t>(length)));
    recording::Record("GetStringWidthWithFont", {length, font, vertical}, measured);
    const auto& widths = recording::Recorder().stringWidths;
    auto found = widths.find(measured);
    // The default goes by the bytes of the shown text, not by length: a 4-byte text whose
    // translation has 6 bytes measures 54, not 36.
    return found != widths.end() ? found->second : 9 * static_cast<int>(measured.size());
}

int DrawFormattedText(int x, int y, unsigned int color, const char* format, ...) {
    char formatted[2048];
    va_list values;
    va_start(values, format);
    // The catalogs keep a translated format's conversions as the original's.
    const std::string shownFormat = recording::Shown(format);
    // The format is translated before the values go in, as the filled-in text would differ with
    // every value. Output beyond 2047 bytes is cut off, leaving room for the closing null.
    std::vsnprintf(formatted, sizeof formatted, shownFormat.c_str(), values);
    va_end(values);
    recording::Record("DrawFormattedText", {x, y, color}, formatted);
    return 0;
}

int LoadMusicTrack(const char* path) {
    auto& call = recording::Record("LoadMusicTrack", {}, path);
    return recording::Load(call, path, HandleKind::kMusic);
}

int PlayMusicTrack(int music, int playType) {
    recording::Record("PlayMusicTrack", {music, playType});
    return 0;
}

int StopMusicTrack(int music) {
    recording::Record("StopMusicTrack", {music});
    return 0;
}

int LoadSoundClip(const char* path, int bufferCount, int unionHandle) {
    auto& call = recording::Record("LoadSoundClip", {bufferCount, unionHandle}, path);
    return recording::Load(call, path, HandleKind::kSound);
}

int PlaySoundClip(int sound, int playType, int fromStart) {
    recording::Record("PlaySoundClip", {sound, playType, fromStart});
    return 0;
}

int StopSoundClip(int sound) {
    recording::Record("StopSoundClip", {sound});
    return 0;
}

int ReleasePicture(int picture) {
    return recording::Release("ReleasePicture", picture, HandleKind::kPicture);
}

int ReleaseFont(int font) {
    return recording::Release("ReleaseFont", font, HandleKind::kFont);
}

int ReleaseMusicTrack(int music) {
    return recording::Release("ReleaseMusicTrack", music, HandleKind::kMusic);
}

int ReleaseSoundClip(int sound) {
    return recording::Release("ReleaseSoundClip", sound, HandleKind::kSound);
}

// Both texts are translated separately before the second takes the place of %s in the first.
// Nothing is recorded among the frame's calls; the piece shows only in SpokenLines, once the frame
// is presented.
int SayText(const char* text, const char* insertedText) {
    TextBytes bytes = TextBytes::kCp932;
    std::string piece = recording::Heard(text, bytes);
    if (insertedText != nullptr) {
        TextBytes insertedBytes = TextBytes::kCp932;
        piece = FilledIn(piece, "%s", recording::Heard(insertedText, insertedBytes));
    }
    recording::AddPiece(piece, bytes);
    return 0;
}

int SayNumberText(const char* format, int number) {
    TextBytes bytes = TextBytes::kCp932;
    recording::AddPiece(FilledIn(recording::Heard(format, bytes), "%d", std::to_string(number)),
                        bytes);
    return 0;
}

int IsNarrationOn() {
    return recording::Recorder().narrationOn ? 1 : 0;
}

// A line handed over in the open frame doesn't count until PresentScreen has set its end.
// Switching narration off gives 0 at once, but the end stays, so switching it on again in time
// gives 1.
int IsLineBeingSaid() {
    const auto& state = recording::Recorder();
    return state.narrationOn && state.presented < state.lineSaidUntil ? 1 : 0;
}

int SetNarration(int on) {
    // Only a positive value switches narration on; 0 and negative values switch it off.
    recording::Recorder().narrationOn = on > 0;
    return 0;
}
