#include "bench/frame/frame_costs.h"

#include <cstdio>
#include <iterator>
#include <memory>

#include "bench/frame/clocks.h"
#include "bench/frame/scene_driver.h"
#include "common/night_rules.h"
#include "platform/platform.h"
#include "shell/frame_step.h"
#include "shell/scene_cycle.h"
#include "testing/probes/bench_probes.h"

namespace {

struct FrameKind {
    const char* name;
    std::unique_ptr<Scene> (*build)();
    // Measured from the scene's first frame on rather than once it has settled.
    bool fromFirstFrame;
    // A night is held between firstNightFrame and firstNightFrame + nightSpan - 1 so that
    // every measured frame shows the same moment; -1 for the other scenes.
    int firstNightFrame;
    int nightSpan;
    // Measured with narration on: its lines handed to the speech service, the music
    // lowered under them.
    bool narrated = false;
};

const FrameKind kFrameKinds[] = {
    {"title with stars", BuildTitle, false, -1, 0},
    {"instruction page", BuildInstructionPage, false, -1, 0},
    // Between conversations 1 and 2.
    {"night, no conversation", BuildNight, false, kConversationStarts[0] + kConversationEnds + 100,
     400},
    // Conversation 2's choice: time bar, panic line, reply label, affection label.
    {"night, choice phase", BuildNight, false, kConversationStarts[1] + kChoiceBegins,
     kReplyBegins - kChoiceBegins - 10},
    {"night, countdown", BuildNight, false, kCountdownFrom, kNightFrames - kCountdownFrom - 10},
    // Conversation 1 whole, over and over: its lines, the choice's list, her mood. The
    // same frames with narration on must cost within 5 % of these.
    {"night, conversation, narration off", BuildNight, false, kConversationStarts[0],
     kConversationEnds},
    {"night, conversation, narration on", BuildNight, false, kConversationStarts[0],
     kConversationEnds, true},
    // Its first frames, while the rest of its music is decoded a slice per frame.
    {"night, first frames (music decoding)", BuildNight, true, -1, 0},
    {"ending", BuildGoodEnding, false, -1, 0},
};

// The frame loop's own order: a finished scene gives way to the next in the cycle.
const char* const kSwitchNames[] = {
    "switch to Scene_Game",
    "switch to Result",
    "switch to Title",
};

double Milliseconds(double seconds) {
    return seconds * 1000.0;
}

double TimeEmptyFrame() {
    const double start = ProcessCpuSeconds();
    ProcessWindowMessages();
    ClearScreen();
    PresentScreen();
    return Milliseconds(ProcessCpuSeconds() - start);
}

void MeasureKind(const FrameKind& kind, int frames, std::vector<double>& samples) {
    RunWithNarration(kind.narrated);
    std::unique_ptr<Scene> scene = kind.build();
    if (!kind.fromFirstFrame) {
        Settle(scene);
    }
    for (int frame = 0; frame < frames; ++frame) {
        if (kind.firstNightFrame >= 0) {
            PlaceNight(*scene, kind.firstNightFrame + frame % kind.nightSpan);
        }
        const double start = ProcessCpuSeconds();
        const bool goesOn = RunFrameOf(scene);
        samples.push_back(Milliseconds(ProcessCpuSeconds() - start));
        if (!goesOn) {
            std::fprintf(stderr, "bench_frame: the %s ended while measured\n", kind.name);
            return;
        }
    }
}

void MeasureSwitches(int cycles, FrameCosts& costs) {
    std::vector<double> cpu[std::size(kSwitchNames)];
    std::vector<double> wall[std::size(kSwitchNames)];
    std::unique_ptr<Scene> scene = BuildTitle();
    Settle(scene);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (std::size_t step = 0; step < std::size(kSwitchNames); ++step) {
            const double cpuStart = ProcessCpuSeconds();
            const double wallStart = MonotonicSeconds();
            // The switch is forced, so the pass runs without the finished scene's Update.
            ProcessWindowMessages();
            scene = ReplaceFinishedScene(std::move(scene));
            ShowFrame(*scene);
            cpu[step].push_back(Milliseconds(ProcessCpuSeconds() - cpuStart));
            wall[step].push_back(Milliseconds(MonotonicSeconds() - wallStart));
            Settle(scene);
        }
    }
    for (std::size_t step = 0; step < std::size(kSwitchNames); ++step) {
        costs.switchCpu.push_back({kSwitchNames[step], Summarise(cpu[step])});
        costs.switchWall.push_back({kSwitchNames[step], Summarise(wall[step])});
    }
}

}  // namespace

FrameCosts MeasureFrameCosts(int rounds, int framesPerRound, int switchCycles) {
    std::vector<double> floorSamples;
    std::vector<double> kindSamples[std::size(kFrameKinds)];
    for (int round = 0; round < rounds; ++round) {
        for (int frame = 0; frame < framesPerRound; ++frame) {
            floorSamples.push_back(TimeEmptyFrame());
        }
        for (std::size_t kind = 0; kind < std::size(kFrameKinds); ++kind) {
            MeasureKind(kFrameKinds[kind], framesPerRound, kindSamples[kind]);
        }
    }
    FrameCosts costs;
    costs.floor = Summarise(floorSamples);
    for (std::size_t kind = 0; kind < std::size(kFrameKinds); ++kind) {
        costs.frames.push_back({kFrameKinds[kind].name, Summarise(kindSamples[kind])});
    }
    MeasureSwitches(switchCycles, costs);
    return costs;
}
