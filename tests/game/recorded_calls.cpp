/*
 * Gives the tests a clean start, a way to script keys and ways to search what the platform
 * recorded. StartFreshRun clears both the recording and the globals that outlive a run; the
 * lookups then read the calls made since, from the first one on, so a handle belongs to the
 * current run only.
 */
#include "tests/game/recorded_calls.h"

#include "common/asset_paths.h"
#include "game/affection_level.h"
#include "platform/language.h"
#include "screens/star_effect.h"
#include "shell/game_main.h"

void RecordedRun::SetUp() {
    StartFreshRun();
}

void StartFreshRun() {
    RecordingPlatform::Reset();
    // These globals keep their values from one run to the next in the same process, so a second
    // run would otherwise start with what the first one left.
    starCellCount = -1;
    shootingStarCellCount = -1;
    AffectionLevel = 2;
}

void PlayWholeRun(const std::string& language, const KeyScript& script) {
    StartFreshRun();
    EXPECT_EQ(SetLanguage(language.c_str()), 0);
    RecordingPlatform::SetKeyScript(script);
    EXPECT_EQ(RunGame(), 0);
}

Keys& Keys::Hold(int key, int from, int to) {
    for (int frame = from; frame <= to; ++frame) {
        // Each frame holds a set of keys, so overlapping ranges add up: GoodNight holds left and
        // Enter together for a while. A frame past the script's end throws from at().
        script.at(static_cast<std::size_t>(frame)).insert(key);
    }
    return *this;
}

std::vector<Call> Named(const std::vector<Call>& calls, const std::string& name) {
    std::vector<Call> named;
    for (const Call& call : calls) {
        if (call.name == name) {
            named.push_back(call);
        }
    }
    return named;
}

std::vector<std::string> NamesOf(const std::vector<Call>& calls) {
    std::vector<std::string> names;
    for (const Call& call : calls) {
        names.push_back(call.name);
    }
    return names;
}

int IndexOf(const std::vector<Call>& calls, const std::string& name, const std::string& text) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == name && calls[i].text == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Frame& FrameAt(int frame) {
    return RecordingPlatform::Frames().at(static_cast<std::size_t>(frame));
}

int HandleLoadedFrom(const std::string& path) {
    for (const Call& call : RecordingPlatform::AllCalls()) {
        // Matches by text whatever the call's name, so a font's name finds its handle too; calls
        // that handed out nothing are passed over.
        if (call.text == path && !call.handles.empty()) {
            return call.handles.front();
        }
    }
    return -1;
}

std::vector<int> CellsLoadedFrom(const std::string& path) {
    for (const Call& call : RecordingPlatform::AllCalls()) {
        if (call.name == "LoadPictureCells" && call.text == path) {
            return call.handles;
        }
    }
    return {};
}

std::set<int> SharedStarCells() {
    std::set<int> cells;
    for (const char* path : {kStarStripPath, kShootingStarStripPath}) {
        for (int cell : CellsLoadedFrom(path)) {
            cells.insert(cell);
        }
    }
    return cells;
}
