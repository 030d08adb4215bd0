// Shared helpers for the game's tests: a fresh recorded run per test, key scripts built
// from held ranges, and ways to pick calls out of the recording.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/scene.h"
#include "shell/frame_step.h"
#include "testing/recording/recording_platform.h"

using recording::Call;
using recording::Frame;
using recording::KeyScript;
using recording::RecordingPlatform;

// Each test starts as a fresh run of the program: nothing recorded, no star cells
// loaded yet, the affection where a new program leaves it.
class RecordedRun : public testing::Test {
protected:
    void SetUp() override;
};

// What RecordedRun does before each test, for a test that runs the program more than once.
void StartFreshRun();
// A fresh run of the whole program in the language, with the script's keys, to its end.
void PlayWholeRun(const std::string& language, const KeyScript& script);

// Builds a key script frame by frame; ranges are inclusive.
class Keys {
public:
    explicit Keys(int frames) : script(static_cast<std::size_t>(frames)) {}
    Keys& Hold(int key, int from, int to);
    Keys& Hold(int key, int frame) { return Hold(key, frame, frame); }
    KeyScript Build() const { return script; }

private:
    KeyScript script;
};

// Calls of one name, in order (a Frame is a list of calls too).
std::vector<Call> Named(const std::vector<Call>& calls, const std::string& name);
// The names of the calls, in order.
std::vector<std::string> NamesOf(const std::vector<Call>& calls);
// The index of the first call of this name with this text, or -1.
int IndexOf(const std::vector<Call>& calls, const std::string& name, const std::string& text);
// The frame of the current recording that holds the given PresentScreen-count.
const Frame& FrameAt(int frame);
// The handle a load of this path handed out (first cell for cells), or -1 if not loaded.
int HandleLoadedFrom(const std::string& path);
// Every cell handle a LoadPictureCells of this path handed out.
std::vector<int> CellsLoadedFrom(const std::string& path);
// The star and shooting-star cells, which stay loaded for the whole run.
std::set<int> SharedStarCells();
