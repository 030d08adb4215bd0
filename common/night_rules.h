// The night's rules that reach beyond the night itself: the ending screen, the title's
// instruction pages, the tests and the benchmarks read them here so that none can drift.
#pragma once

// The night lasts two minutes at 60 frames per second; the sun rises on its last frame.
inline constexpr int kNightFrames = 7200;

inline constexpr int kConversationCount = 6;
// The frame at which each conversation opens.
inline constexpr int kConversationStarts[kConversationCount] = {60, 1200, 2400, 3600, 4800, 6000};
// A conversation's last frame, counted from its start; the windows do not overlap.
inline constexpr int kConversationEnds = 540;

// The night ends when the girl has backed off to this x or past it, or the boy has
// walked to that one.
inline constexpr float kGirlStrayX = 180.0f;
inline constexpr float kBoyStrayX = 430.0f;

// AffectionLevel at the start of every night, and the range the night keeps it in.
inline constexpr int kStartingAffection = 2;
inline constexpr int kLowestAffection = 1;
inline constexpr int kHighestAffection = 6;

// A conversation's phases, in frames from its start: the opening line until the choice,
// the choice until the boy's reply, the reply until the girl's response.
inline constexpr int kChoiceBegins = 120;
inline constexpr int kReplyBegins = 300;
inline constexpr int kResponseBegins = 420;

// The countdown to sunrise shows from this frame of the night, the seconds left at its %d.
inline constexpr int kCountdownFrom = 6900;
inline constexpr const char* kCountdownFormat = "日の出まであと%d";

// The lowest AffectionLevel at which meeting her wins the good ending.
inline constexpr int kGoodEndingLevel = 5;

struct AffectionLabel {
    const char* text;
    int red;
    int green;
    int blue;
};

// Her mood as the night shows it, by AffectionLevel 1 to 6.
inline constexpr AffectionLabel affectionLabels[kHighestAffection] = {
    {"(ムリかも？)", 255, 255, 255}, {"(まだまだ)", 255, 255, 255}, {"(ぼちぼち)", 255, 255, 255},
    {"(もうちょい)", 255, 255, 255}, {"(イケる？)", 0, 255, 0},     {"(やったぜ)", 255, 0, 0},
};
