// How the boy steps and the girl moves: the night's Update walks them by these, and
// narration tells the distance between them in the boy's steps.
#pragma once

// Steps and moves last 60 frames: moving while the timer runs 60 to 31, then standing.
inline constexpr int kStepFrames = 60;
inline constexpr int kStopAtTimer = 30;
inline constexpr float kLeftStepSpeed = 0.1f;
inline constexpr float kRightStepSpeed = 0.2f;
inline constexpr float kBackOffSpeed = 0.1f;
inline constexpr float kApproachSpeed = 0.2f;

// What a step or a move comes to, in pixels: the boy moves for 30 frames of a step, she for
// 29 of a move, as her timer counts down in the frame that sets it too. Float rounding
// makes a step a hair longer or shorter (a left step from 345 ends at 341.99982).
inline constexpr float kLeftStepPixels = kLeftStepSpeed * (kStepFrames - kStopAtTimer);
inline constexpr float kRightStepPixels = kRightStepSpeed * (kStepFrames - kStopAtTimer);
inline constexpr float kBackOffPixels = kBackOffSpeed * (kStepFrames - kStopAtTimer - 1);
