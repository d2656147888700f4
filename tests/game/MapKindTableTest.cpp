#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Map/BlockKindTable.h"
#include "Map/Dice.h"
#include "Map/RandomDice.h"
#include "core/Random.h"

namespace {

using Map::BlockKindTable;
using Map::ColumnBand;
using Map::RowBand;

/// Answers draws from a script (then the range's minimum) and records every range asked for, so a
/// test can see which recipe a cell followed.
class ScriptedDice : public Map::Dice {
public:
    explicit ScriptedDice(std::deque<int> answers = {}) : answers_(std::move(answers)) {}
    int Range(int minInclusive, int maxExclusive) override {
        asked.emplace_back(minInclusive, maxExclusive);
        if (answers_.empty()) return minInclusive;
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    std::vector<std::pair<int, int>> asked;

private:
    std::deque<int> answers_;
};

struct RowCase {
    int y;
    RowBand band;
};

TEST(MapKindTableTest, RowBandEdges) {
    const RowCase cases[] = {
        {0, RowBand::Surface}, {5, RowBand::Surface}, {6, RowBand::A},  {15, RowBand::A},  {16, RowBand::B},
        {30, RowBand::B},      {31, RowBand::C},      {48, RowBand::C}, {49, RowBand::D},  {50, RowBand::D},
        {51, RowBand::A},      {55, RowBand::A},      {56, RowBand::D}, {60, RowBand::D},  {61, RowBand::A},
        {62, RowBand::A},      {63, RowBand::C},      {65, RowBand::C}, {66, RowBand::D},  {75, RowBand::D},
        {76, RowBand::Bottom}, {79, RowBand::Bottom},
    };
    for (const RowCase& c : cases) EXPECT_EQ(BlockKindTable::RowBandOf(c.y), c.band) << "row " << c.y;
}

struct ColumnCase {
    int x;
    ColumnBand band;
};

TEST(MapKindTableTest, ColumnBandEdges) {
    const ColumnCase cases[] = {
        {1, ColumnBand::K1},  {3, ColumnBand::K1},  {4, ColumnBand::K2},  {17, ColumnBand::K2}, {18, ColumnBand::K3},
        {20, ColumnBand::K3}, {21, ColumnBand::K4}, {25, ColumnBand::K4}, {26, ColumnBand::K2}, {37, ColumnBand::K2},
        {38, ColumnBand::K5}, {51, ColumnBand::K5}, {52, ColumnBand::K1}, {70, ColumnBand::K1}, {71, ColumnBand::K6},
        {99, ColumnBand::K6},
    };
    for (const ColumnCase& c : cases) EXPECT_EQ(BlockKindTable::ColumnBandOf(c.x), c.band) << "column " << c.x;
}

struct RecipeCase {
    const char* what;
    int x, y;
    std::deque<int> answers;
    std::vector<std::pair<int, int>> asked;
    int kind;
};

// The ranges a cell draws from tell its band apart: row 51 in column 60 is band A (one d(2)), where
// band D in the same column would draw d(15) first.
TEST(MapKindTableTest, CellsDrawFromTheirBandsRecipe) {
    const RecipeCase cases[] = {
        {"row 51 of K1 is band A", 60, 51, {1}, {{0, 2}}, 1},
        {"row 50 of K1 is band D, no geode", 60, 50, {3, 2}, {{0, 15}, {1, 3}}, 2},
        {"row 50 of K1 is band D, geode", 60, 50, {0}, {{0, 15}}, 14},
        {"surface draws nothing", 60, 5, {}, {}, 0},
        {"bottom draws nothing", 10, 77, {}, {}, 2},
        {"A, K3: past the geode and the soil draw", 19, 10, {4, 1, 2}, {{0, 50}, {0, 2}, {0, 3}}, 2},
        {"A, K6 as K3: geode", 80, 10, {0}, {{0, 50}}, 12},
        {"A, K5 as K4", 40, 10, {5, 1}, {{0, 30}, {0, 2}}, 1},
        {"B, K2: stone on the first draw", 5, 20, {0}, {{0, 3}}, 1},
        {"C, K2: never soil", 30, 40, {3, 1}, {{0, 15}, {1, 3}}, 1},
        {"C, K3: hard rock on d(4)=0", 20, 64, {1, 0, 2}, {{0, 20}, {0, 4}, {1, 3}}, 2},
        {"C, K6 as K4: sapphire geode", 90, 40, {0}, {{0, 20}}, 14},
        {"D, K2: raspberyl geode", 10, 70, {0}, {{0, 5}}, 13},
        {"D, K5: gold geode", 45, 58, {0}, {{0, 15}}, 12},
    };
    for (const RecipeCase& c : cases) {
        ScriptedDice dice(c.answers);
        EXPECT_EQ(BlockKindTable::ChooseBlock(c.x, c.y, dice), c.kind) << c.what;
        EXPECT_EQ(dice.asked, c.asked) << c.what;
    }
}

/// Every kind that a row can end with, over many seeded draws of the whole two-step choice.
std::set<int> KindsSeenInRow(int x, int y, int draws) {
    cv::Random::Seed(77);
    Map::RandomDice dice;
    std::set<int> seen;
    for (int i = 0; i < draws; ++i)
        seen.insert(BlockKindTable::ChooseRarityOfBlock(BlockKindTable::ChooseBlock(x, y, dice), y, dice));
    return seen;
}

struct VariantCase {
    int y;
    std::set<int> kinds;
};

// Near the surface only the gold vein can appear in soil; raspberyl from row 3, sapphire from row 5.
TEST(MapKindTableTest, VariantsEachRowCanHold) {
    const VariantCase cases[] = {
        {0, {0, 3}}, {2, {0, 3}}, {3, {0, 3, 6}}, {4, {0, 3, 6}}, {5, {0, 3, 6, 9}},
        {76, {2, 5, 8, 11}}, {78, {2, 5, 8, 11}},
    };
    for (const VariantCase& c : cases) EXPECT_EQ(KindsSeenInRow(60, c.y, 20000), c.kinds) << "row " << c.y;
}

TEST(MapKindTableTest, GeodesKeepTheirKindWithoutADraw) {
    for (int kind : {12, 13, 14}) {
        ScriptedDice dice;
        EXPECT_EQ(BlockKindTable::ChooseRarityOfBlock(kind, 40, dice), kind);
        EXPECT_TRUE(dice.asked.empty());
    }
}

}  // namespace
