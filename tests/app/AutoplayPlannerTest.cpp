// The built-in player's tunnel planning over a small hand-made view of the mine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/KnownGrid.h"
#include "autoplay/Skill.h"
#include "autoplay/TunnelPlanner.h"

namespace {

using app::autoplay::KnownGrid;
using app::autoplay::TunnelPlanner;
using Seen = KnownGrid::Seen;

// The game's mine: column 0 at world x -50, row 0 just under the shelter's floor at world y -10.
constexpr int StartX = -50, StartY = -10;
constexpr int Shaft = 50;  // the elevator's middle column

/// A view drawn in text, one string per row from row 0 down, starting at column `left`:
/// '.' dug out, '#' rock of strength 1, '9' rock of strength 9, 'o' ore of strength 1, '?' hidden.
KnownGrid Draw(int left, const std::vector<std::string>& rows) {
    KnownGrid grid(StartX, StartY);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char c = rows[y][x];
            KnownGrid::CellView view;
            if (c == '.') view.seen = Seen::Open;
            if (c == '#' || c == '9' || c == 'o') view = {Seen::Rock, c == '9' ? 9 : 1, c == 'o'};
            grid.Set({left + x, y}, view);
        }
    return grid;
}

TEST(AutoplayPlannerTest, TheGridKnowsWhereTheMinerIs) {
    const KnownGrid grid(StartX, StartY);
    EXPECT_EQ(grid.CellAt({0.0f, -10.2f}), (Map::Cell{Shaft, 0}));
    EXPECT_EQ(grid.CellAt({3.4f, -14.6f}), (Map::Cell{53, 5}));
    EXPECT_EQ(grid.Centre({53, 5}), (cv::Vec2{3.0f, -15.0f}));
    // Anywhere in the shelter (the console stands right of the shaft) is over the shaft's nearest column.
    EXPECT_EQ(grid.CellAt({4.5f, -7.6f}), (Map::Cell{52, KnownGrid::ShelterRow}));
    EXPECT_TRUE(grid.IsShelter({52, KnownGrid::ShelterRow}));
    EXPECT_FALSE(grid.IsShelter({53, KnownGrid::ShelterRow})) << "beside the elevator the shelter has a floor";
    EXPECT_EQ(grid.At({-1, 3}).seen, Seen::Border) << "outside the mine";
}

TEST(AutoplayPlannerTest, OreIsReachedTheQuickestWayThroughRockOfAnyStrength) {
    const TunnelPlanner planner({});
    // From the shaft's foot: ore two cells left behind hard rock, or four cells right through open air.
    const KnownGrid grid = Draw(Shaft - 2, {"o9...o"});
    const auto way = planner.ToOre(grid, {Shaft, 0}, 1);
    ASSERT_TRUE(way);
    EXPECT_EQ(way->cells.back(), (Map::Cell{Shaft + 3, 0}));
    EXPECT_EQ(way->cells.size(), 3u);

    // A strong drill goes through the hard rock sooner.
    const auto strong = planner.ToOre(grid, {Shaft, 0}, 9);
    ASSERT_TRUE(strong);
    EXPECT_EQ(strong->cells.back(), (Map::Cell{Shaft - 2, 0}));
    EXPECT_EQ(strong->cells.front(), (Map::Cell{Shaft - 1, 0})) << "through the rock it drills";
}

// A novice keeps to the top rows: ore below them is left, and exploring stays above them.
TEST(AutoplayPlannerTest, APlannerKeptToTheTopRowsNeverGoesBelowThem) {
    const std::optional<app::autoplay::Skill> novice = app::autoplay::Skill::Named("novice");
    ASSERT_TRUE(novice && novice->rows);
    EXPECT_EQ(*novice->rows, 25);
    const TunnelPlanner planner({}, 2);
    const KnownGrid grid = Draw(Shaft, {"...", "###", "##o", "###"});
    EXPECT_FALSE(planner.ToOre(grid, {Shaft, 0}, 1)) << "the ore is in the third row";
    const auto explore = planner.Explore(grid, {Shaft, 0}, 1, 1.0f);
    ASSERT_TRUE(explore);
    for (const Map::Cell c : explore->cells) EXPECT_LT(c.y, 2);
    EXPECT_TRUE(TunnelPlanner({}).ToOre(grid, {Shaft, 0}, 1)) << "with all rows it is reached";
}

TEST(AutoplayPlannerTest, HiddenCellsAreNeverPlannedThrough) {
    const TunnelPlanner planner({});
    // Under hidden rock, so the shelter is no way round either.
    const KnownGrid grid = Draw(Shaft, {"???", ".?o"});
    EXPECT_FALSE(planner.ToOre(grid, {Shaft, 1}, 1));
    EXPECT_FALSE(planner.Explore(grid, {Shaft, 1}, 1, 1.0f)) << "nothing in view to drill";
}

TEST(AutoplayPlannerTest, TheWayHomeEndsInTheShelterOverTheShaft) {
    const TunnelPlanner planner({});
    // A tunnel that comes back up beside the shaft, the shaft's own foot still rock.
    const KnownGrid grid = Draw(Shaft, {"##.", "#..", "##."});
    const auto way = planner.Home(grid, {Shaft + 2, 2}, 1);
    ASSERT_TRUE(way);
    EXPECT_TRUE(grid.IsShelter(way->cells.back()));
    EXPECT_EQ(way->cells.back(), (Map::Cell{Shaft + 2, KnownGrid::ShelterRow}));
    EXPECT_EQ(way->cells.size(), 3u);
    EXPECT_TRUE(planner.Home(grid, {Shaft, KnownGrid::ShelterRow}, 1)->cells.empty()) << "already home";
}

TEST(AutoplayPlannerTest, ExploringDigsDeeperAndTowardItsSide) {
    const TunnelPlanner planner({});
    // In a tunnel with rock at both ends, none of it ore: the favoured side wins.
    const KnownGrid tunnel = Draw(Shaft - 2, {"?????", "#...#", "?????"});
    const auto right = planner.Explore(tunnel, {Shaft, 1}, 1, 1.0f);
    const auto left = planner.Explore(tunnel, {Shaft, 1}, 1, -1.0f);
    ASSERT_TRUE(right && left);
    EXPECT_EQ(right->cells.back(), (Map::Cell{Shaft + 2, 1}));
    EXPECT_EQ(left->cells.back(), (Map::Cell{Shaft - 2, 1}));
    // In a dug-out cell with rock all round: down beats the side.
    const KnownGrid grid = Draw(Shaft - 1, {"###", "#.#", "###"});
    const auto down = planner.Explore(grid, {Shaft, 1}, 1, 1.0f);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->cells.back(), (Map::Cell{Shaft, 2}));
}

}  // namespace
