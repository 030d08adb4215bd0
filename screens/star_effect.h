// The twinkling stars and shooting stars over the title and ending pictures.
#pragma once

#include <random>
#include <vector>

#include "common/cell_strips.h"

struct StarParticle {
    int x;
    int y;
    int lifetime;
    bool finished;
    int age;
};

// Cell pictures shared by every title and ending screen, loaded on first need and
// kept for the whole run; a count of -1 means not loaded yet.
extern int starCells[kStarCellCount];
extern int starCellCount;
extern int shootingStarCells[kShootingStarCellCount];
extern int shootingStarCellCount;

// The star fields one scene owns: its own lists and its own engine, so every visit to a
// screen shows the same sky.
class StarEffect {
public:
    // Makes, ages and removes particles; y of a new particle falls in 0..bandHeight-1.
    void UpdateStars(int bandHeight);
    // Draws the living particles, shooting stars over stars.
    void DrawStars() const;

private:
    // Single precision on purpose: the spawn periods of 15 and 80 frames come from
    // float rounding of these increments.
    float starSpawnAccumulator = 0.0f;
    float shootingStarSpawnAccumulator = 0.0f;
    std::vector<StarParticle> stars;
    std::vector<StarParticle> shootingStars;
    std::mt19937 randomEngine{5489u};
};
