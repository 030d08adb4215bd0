// What every benchmark of frame pacing counts as a dropped frame: an interval half a frame
// longer than the 60 Hz frame, which no jitter of a paced frame reaches.
#pragma once

inline constexpr double kDroppedFrameMs = 1.5 * 1000.0 / 60.0;
