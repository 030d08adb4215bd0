// Runs frames of a scene the way the game's loop does, and puts scenes at the moments the
// benchmark measures.
#pragma once

#include <memory>

#include "common/scene.h"

// One pass of the game's loop over this scene, which stays current even when it reports
// itself finished; false then (which none of the benchmark's moments should do), or when
// the loop would have ended.
bool RunFrameOf(std::unique_ptr<Scene>& scene);
// Runs frames until the scene's music is decoded whole, so that the decoding is not
// counted against the frames measured next.
void Settle(std::unique_ptr<Scene>& scene);

std::unique_ptr<Scene> BuildTitle();
// A title on its first instruction page, paged by a held Enter key.
std::unique_ptr<Scene> BuildInstructionPage();
std::unique_ptr<Scene> BuildNight();
// The ending of a night that won her heart.
std::unique_ptr<Scene> BuildGoodEnding();
// Moves a night to frame `frame` (before its Update advances it).
void PlaceNight(Scene& night, int frame);
