/*
 * Spawns, ages and draws two kinds of short-lived particles through the same helpers, each kind
 * described by a constant table entry. An update spawns first, then ages, then removes the
 * finished, so a new particle is already at age 1 when first drawn. The cell pictures are global
 * and loaded by the first particle of their kind; the lists and the random engine belong to each
 * StarEffect.
 */
#include "screens/star_effect.h"

#include "common/asset_paths.h"
#include "platform/pictures.h"

int starCells[4];
int starCellCount = -1;
int shootingStarCells[8];
int shootingStarCellCount = -1;

namespace {

struct ParticleKind {
    const char* path;
    int cellCount;
    int cellSize;
    int lifetime;
    int* cells;
    int* loadedCellCount;
};

const ParticleKind kStar = {kStarStripPath, 4, 16, 10, starCells, &starCellCount};
const ParticleKind kShootingStar = {kShootingStarStripPath, 8, 64, 30, shootingStarCells,
                                    &shootingStarCellCount};

void LoadCellsOnce(const ParticleKind& kind) {
    if (*kind.loadedCellCount != -1) {
        return;
    }
    // A failed load is not retried: the cells then hold handles that draw nothing.
    LoadPictureCells(kind.path, kind.cellCount, kind.cellCount, 1, kind.cellSize, kind.cellSize,
                     kind.cells, 0);
    *kind.loadedCellCount = kind.cellCount;
}

// The band height must be above zero, as it is the divisor for y.
void MakeParticle(const ParticleKind& kind, int bandHeight, std::mt19937& randomEngine,
                  std::vector<StarParticle>& list) {
    LoadCellsOnce(kind);
    StarParticle particle{};
    particle.finished = false;
    particle.age = 0;
    // Two separate statements keep x on the earlier output.
    particle.x = static_cast<int>(randomEngine() % 640u);
    particle.y = static_cast<int>(randomEngine() % static_cast<unsigned int>(bandHeight));
    particle.lifetime = kind.lifetime;
    list.push_back(particle);
}

void Age(std::vector<StarParticle>& list) {
    for (StarParticle& particle : list) {
        ++particle.age;
        if (particle.age >= particle.lifetime) {
            particle.finished = true;
        }
    }
}

void Draw(const std::vector<StarParticle>& list, const ParticleKind& kind) {
    int cellCount = *kind.loadedCellCount;
    int halfSize = kind.cellSize / 2;
    for (const StarParticle& particle : list) {
        // Spreads the cells evenly over the lifetime, multiplying first to keep the fraction: a
        // star with 4 cells and lifetime 10 shows cell 0 at age 2, cell 1 at age 3 and cell 3 at
        // age 9.
        int cell = (particle.age * cellCount / particle.lifetime) % cellCount;
        DrawPicture(particle.x - halfSize, particle.y - halfSize, kind.cells[cell], 1);
    }
}

}  // namespace

void StarEffect::UpdateStars(int bandHeight) {
    // Both sums start at zero, so the first update makes nothing and the second makes one of each.
    // Stars draw from the shared engine before shooting stars; swapping the loops would change the
    // sky.
    while (starSpawnAccumulator > 0.0f) {
        MakeParticle(kStar, bandHeight, randomEngine, stars);
        starSpawnAccumulator -= 1.0f;
    }
    while (shootingStarSpawnAccumulator > 0.0f) {
        MakeParticle(kShootingStar, bandHeight, randomEngine, shootingStars);
        shootingStarSpawnAccumulator -= 1.0f;
    }
    Age(stars);
    Age(shootingStars);
    std::erase_if(stars, [](const StarParticle& particle) { return particle.finished; });
    std::erase_if(shootingStars, [](const StarParticle& particle) { return particle.finished; });
    starSpawnAccumulator += 0.06666667f;
    shootingStarSpawnAccumulator += 0.0125f;
}

void StarEffect::DrawStars() const {
    Draw(stars, kStar);
    Draw(shootingStars, kShootingStar);
}
