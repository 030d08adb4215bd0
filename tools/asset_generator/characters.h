// The boy and the girl as small pixel-art figures in 32x32 cells.
#pragma once

#include "tools/asset_generator/canvas.h"

enum class Facing { kLeft, kRight };

// Four cells: three steps of a walk, then the boy standing facing the player.
Canvas BoySheet(Facing facing);
// Two cells: the girl walking, then standing facing the player.
Canvas GirlSheet(Facing facing);
// Single cells seen from behind, for the pictures where they look at the sky.
Canvas BoyFromBehind();
Canvas GirlFromBehind();
// Single cells facing the player.
Canvas BoyStanding();
Canvas GirlStanding();
