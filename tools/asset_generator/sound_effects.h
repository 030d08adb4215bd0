// The short sound effects, as mono samples at 44.1 kHz.
#pragma once

#include <vector>

// A bright chime, about 0.3 s: the title's page turn.
std::vector<float> ConfirmChime();
// Three notes rising: her heart warms.
std::vector<float> AffectionUp();
// A sagging two-note fall: she is disappointed.
std::vector<float> AffectionDown();
// A very short soft tick, calm enough to repeat every frame while an arrow is held.
std::vector<float> ChoiceTick();
// Two notes, a fourth up: a reply is chosen.
std::vector<float> ReplyConfirm();
