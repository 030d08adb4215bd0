/*
 * Runs the particle effect against a recording platform and checks the calls it captured: where
 * stars and shooting stars are drawn, which strip cell they use, how often they appear and how the
 * strips are loaded. Some tests drive whole scenes through RunSceneFrame, while StarEffectRun::Run
 * drives a bare StarEffect and presents the screen itself. Either way update k lands in frame k -
 * 1, and the helpers then pick the draws out of a frame by picture handle. Strip handles are
 * looked up after the frames have run, because building a Title does not load the strips.
 */
#include <memory>
#include <set>

#include "common/asset_paths.h"
#include "platform/platform.h"
#include "screens/result.h"
#include "screens/star_effect.h"
#include "screens/title.h"
#include "tests/game/recorded_calls.h"

namespace {

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

// Where the pictures with these handles were drawn in one frame, in order.
std::vector<Point> DrawnFrom(const Frame& frame, const std::vector<int>& handles) {
    // A set keeps one point per draw even if a handle is repeated, as it is in the cells of a
    // strip that failed to load, which are all -1.
    std::set<int> wanted(handles.begin(), handles.end());
    std::vector<Point> points;
    for (const Call& call : Named(frame, "DrawPicture")) {
        if (wanted.count(static_cast<int>(call.args[2])) != 0) {
            points.push_back({static_cast<int>(call.args[0]), static_cast<int>(call.args[1])});
        }
    }
    return points;
}

// Which cell of the strip each draw of the frame used, in order.
std::vector<int> CellIndicesDrawn(const Frame& frame, const std::vector<int>& cells) {
    std::vector<int> indices;
    for (const Call& call : Named(frame, "DrawPicture")) {
        // The position in `cells` is the cell number, so the list must keep the strip's order.
        // Draws of other pictures, such as the other strip's, match no entry and add nothing.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (call.args[2] == cells[i]) {
                indices.push_back(static_cast<int>(i));
            }
        }
    }
    return indices;
}

struct SkyCase {
    const char* name;
    // A function pointer, so the table holds no scene: the scene is built inside the test body,
    // once the fixture is in place.
    std::unique_ptr<Scene> (*build)();
    // The three points are centres, while DrawPicture receives a top left corner.
    Point firstStar;
    Point firstShootingStar;
    Point secondStar;
};

class FirstParticles : public RecordedRun, public testing::WithParamInterface<SkyCase> {};

// Update k of a scene driven from its start is recorded in frame k - 1.
TEST_P(FirstParticles, FallWhereTheDefaultSeededEngineSendsThem) {
    const SkyCase& sky = GetParam();
    std::unique_ptr<Scene> scene = sky.build();
    RecordingPlatform::SetKeyScript(Keys(20).Build());
    // Seventeen updates are just enough to reach the second star, fifteen after the first in
    // update 2. The first was last drawn in update 10, so frame 16 holds one star.
    for (int update = 1; update <= 17; ++update) {
        RunSceneFrame(*scene);
    }
    std::vector<int> stars = CellsLoadedFrom(kStarStripPath);
    std::vector<int> shootingStars = CellsLoadedFrom(kShootingStarStripPath);

    EXPECT_TRUE(DrawnFrom(FrameAt(0), stars).empty());
    // A star cell is 16 pixels square, so the corner is the centre less 8: (92, 102) is drawn at
    // (84, 94).
    EXPECT_EQ(DrawnFrom(FrameAt(1), stars),
              (std::vector<Point>{{sky.firstStar.x - 8, sky.firstStar.y - 8}}));
    // Half of a 64 pixel cell is 32, so the title's (494, 305) is drawn at (462, 273).
    EXPECT_EQ(DrawnFrom(FrameAt(1), shootingStars),
              (std::vector<Point>{{sky.firstShootingStar.x - 32, sky.firstShootingStar.y - 32}}));
    EXPECT_EQ(DrawnFrom(FrameAt(16), stars),
              (std::vector<Point>{{sky.secondStar.x - 8, sky.secondStar.y - 8}}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstParticles,
                         testing::Values(SkyCase{"Title",
                                                 [] { return std::unique_ptr<Scene>(new Title); },
                                                 {92, 102},
                                                 {494, 305},
                                                 {44, 151}},
                                         SkyCase{"Ending",
                                                 [] { return std::unique_ptr<Scene>(new Result); },
                                                 {92, 102},
                                                 {494, 65},
                                                 {44, 31}}),
                         [](const testing::TestParamInfo<SkyCase>& info) {
                             // GoogleTest appends this to the test's name, so it must be unique in
                             // the table and made of letters, digits and underscores.
                             return info.param.name;
                         });

class StarEffectRun : public RecordedRun {
protected:
    // Runs the effect alone, one recorded frame per update.
    void Run(StarEffect& effect, int updates, int bandHeight) {
        for (int update = 1; update <= updates; ++update) {
            effect.UpdateStars(bandHeight);
            effect.DrawStars();
            // Presenting closes the recorded frame, so it has to follow the draws of the same
            // update.
            PresentScreen();
        }
    }
};

struct CellCase {
    const char* name;
    const char* path;
    // The cell expected at age 1, 2 and so on, one entry for each update in which the particle is
    // drawn.
    std::vector<int> cellsByAge;
};

class CellSequence : public StarEffectRun, public testing::WithParamInterface<CellCase> {};

TEST_P(CellSequence, RunsThroughTheStripOverTheParticlesLife) {
    const CellCase& kind = GetParam();
    StarEffect effect;
    int lifetime = static_cast<int>(kind.cellsByAge.size()) + 1;
    // Two more updates than the lifetime go past the particle's end but stop short of the next
    // one: 12 for a star, whose successor comes in update 17, and 32 for a shooting star, whose
    // successor comes in update 82.
    Run(effect, lifetime + 2, 340);
    std::vector<int> cells = CellsLoadedFrom(kind.path);
    ASSERT_FALSE(cells.empty());

    // Made in update 2 (frame 1) with age 1, gone in the update its age reaches lifetime.
    std::vector<int> seen;
    for (int frame = 1; frame < lifetime; ++frame) {
        std::vector<int> drawn = CellIndicesDrawn(FrameAt(frame), cells);
        ASSERT_EQ(drawn.size(), 1u) << "frame " << frame;
        seen.push_back(drawn[0]);
    }
    EXPECT_EQ(seen, kind.cellsByAge);
    EXPECT_TRUE(CellIndicesDrawn(FrameAt(lifetime), cells).empty());
}

// The entries equal age * cells / lifetime, rounded down. A star of age 5 uses 5 * 4 / 10 = 2, and
// a shooting star of age 11 uses 11 * 8 / 30 = 2, moving on to 3 at age 12.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CellSequence,
    testing::Values(CellCase{"Star", kStarStripPath, {0, 0, 1, 1, 2, 2, 2, 3, 3}},
                    CellCase{"ShootingStar", kShootingStarStripPath, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                                      2, 3, 3, 3, 4, 4, 4, 4, 5, 5,
                                                                      5, 5, 6, 6, 6, 6, 7, 7, 7}}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

struct BandCase {
    int bandHeight;
};

class LongSky : public StarEffectRun, public testing::WithParamInterface<BandCase> {};

// The float accumulators keep the periods at exactly 15 and 80 frames, and every centre
// stays inside the band.
TEST_P(LongSky, MakesAStarEvery15AndAShootingStarEvery80FramesInsideTheBand) {
    const int band = GetParam().bandHeight;
    // Long enough for 1334 stars and 250 shooting stars, so a small error building up in an
    // accumulator would shift some particle by a frame and fail the counts.
    constexpr int kUpdates = 20000;
    StarEffect effect;
    Run(effect, kUpdates, band);
    std::vector<int> stars = CellsLoadedFrom(kStarStripPath);
    std::vector<int> shootingStars = CellsLoadedFrom(kShootingStarStripPath);

    for (int update = 1; update <= kUpdates; ++update) {
        const Frame& frame = FrameAt(update - 1);
        // Drawn in updates 2 to 10, absent in 11 to 16, back in 17. The test for update 2 is
        // needed because -1 % 15 is -1 in C++, which would count update 1 as alive.
        bool starAlive = update >= 2 && (update - 2) % 15 <= 8;
        bool shootingStarAlive = update >= 2 && (update - 2) % 80 <= 28;
        std::vector<Point> starDraws = DrawnFrom(frame, stars);
        std::vector<Point> shootingDraws = DrawnFrom(frame, shootingStars);
        ASSERT_EQ(starDraws.size(), starAlive ? 1u : 0u) << "update " << update;
        ASSERT_EQ(shootingDraws.size(), shootingStarAlive ? 1u : 0u) << "update " << update;
        for (const Point& corner : starDraws) {
            // Adding half a cell turns the corner back into the centre. A centre may sit on the
            // last column, 639, but must stay above the row numbered `band`.
            ASSERT_TRUE(corner.x + 8 >= 0 && corner.x + 8 <= 639);
            ASSERT_TRUE(corner.y + 8 >= 0 && corner.y + 8 < band);
        }
        for (const Point& corner : shootingDraws) {
            ASSERT_TRUE(corner.x + 32 >= 0 && corner.x + 32 <= 639);
            ASSERT_TRUE(corner.y + 32 >= 0 && corner.y + 32 < band);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, LongSky, testing::Values(BandCase{340}, BandCase{120}));

TEST_F(StarEffectRun, LoadsEachStripOnceAcrossScenes) {
    RecordingPlatform::SetKeyScript(Keys(100).Build());
    {
        // The braces destroy each scene before the next is built, so the cells must outlive the
        // scene that first loaded them.
        Title title;
        for (int i = 0; i < 5; ++i) {
            RunSceneFrame(title);
        }
    }
    {
        Result ending;
        for (int i = 0; i < 5; ++i) {
            RunSceneFrame(ending);
        }
    }
    {
        Title again;
        for (int i = 0; i < 5; ++i) {
            RunSceneFrame(again);
        }
    }
    std::vector<Call> loads = Named(RecordingPlatform::AllCalls(), "LoadPictureCells");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].text, kStarStripPath);
    // The strip has 4 cells of 16 by 16, in line with the cell numbers 0 to 3 and the offset of 8
    // checked above.
    EXPECT_EQ(loads[0].args, (std::vector<std::int64_t>{4, 4, 1, 16, 16, 0}));
    EXPECT_EQ(loads[1].text, kShootingStarStripPath);
    EXPECT_EQ(loads[1].args, (std::vector<std::int64_t>{8, 8, 1, 64, 64, 0}));
    // The last title still draws the cells loaded by the first.
    EXPECT_EQ(DrawnFrom(RecordingPlatform::Frames()[11], loads[0].handles).size(), 1u);
}

TEST_F(StarEffectRun, KeepsMakingParticlesWhenAStripIsMissingWithoutLoadingItAgain) {
    RecordingPlatform::MarkMissing(kStarStripPath);
    StarEffect effect;
    // Stars are due in updates 2, 17 and 32, so a load retried for each new star would show up as
    // extra calls.
    Run(effect, 40, 340);

    std::vector<Call> loads = Named(RecordingPlatform::AllCalls(), "LoadPictureCells");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].handles, (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(starCellCount, 4);
    // The star of update 17 is still made and drawn, with a handle that names nothing.
    EXPECT_EQ(DrawnFrom(FrameAt(16), {-1}), (std::vector<Point>{{36, 143}}));
}

}  // namespace
