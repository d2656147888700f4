/*
 * Checks two rules of the map: which crack picture a block shows for the share of its strength
 * left, and how often an action repeats when its limit is drawn afresh before each pass. The
 * picture tests are tables of strength, full strength and expected index, where Keep stands for no
 * new picture. The repeat test compares the frequencies of many seeded runs with exact shares.
 */
#include <gtest/gtest.h>

#include <map>

#include "Map/CrackSchedule.h"
#include "Map/DrawnRepeat.h"
#include "core/Random.h"

namespace {

using Map::CrackSchedule;
constexpr int Keep = CrackSchedule::Keep;

struct CrackCase {
    int16_t strength, full;
    bool geode;
    int picture;
};

TEST(BlockCrackTest, PictureByShareOfStrengthLeft) {
    const CrackCase cases[] = {
        // Ordinary blocks: three stages, then the picture stays.
        {10, 10, false, 0}, {9, 10, false, 0}, {17, 20, false, 0}, {84, 100, false, 1}, {55, 100, false, 1},
        {54, 100, false, 2}, {25, 100, false, 2}, {24, 100, false, Keep}, {0, 3, false, Keep},
        {-4, 3, false, Keep},
        // Geodes: four stages between 45 % and 10 %.
        {46, 100, true, 1}, {45, 100, true, 0}, {40, 100, true, 0}, {39, 100, true, 1}, {30, 100, true, 1},
        {29, 100, true, 2}, {15, 100, true, 2}, {14, 100, true, 3}, {10, 100, true, 3}, {9, 100, true, Keep},
        {0, 14, true, Keep},
    };
    for (const CrackCase& c : cases)
        EXPECT_EQ(CrackSchedule::PictureIndex(c.strength, c.full, c.geode), c.picture)
            << c.strength << "/" << c.full << (c.geode ? " geode" : "");
}

TEST(BlockCrackTest, PercentTruncatesTowardZero) {
    // 2/3 is 66 %, 1/3 is 33 %, -1/3 is 0 %, not -1.
    EXPECT_EQ(CrackSchedule::PictureIndex(2, 3, false), 1);
    EXPECT_EQ(CrackSchedule::PictureIndex(1, 3, false), 2);
    EXPECT_EQ(CrackSchedule::PictureIndex(-1, 30, true), Keep);
}

TEST(BlockCrackTest, OnlyTheThreeGeodeNamesAreGeodes) {
    for (const char* name : {"g1+", "g2+", "g3+"}) EXPECT_TRUE(CrackSchedule::IsGeodeName(name)) << name;
    for (const char* name : {"g4+", "g1", "G1+", "g1+ ", "Soil"}) EXPECT_FALSE(CrackSchedule::IsGeodeName(name)) << name;
}

struct RepeatCase {
    int min, max;
    std::map<int, double> shares;
};

// A fresh draw before each repeat, continuing while fewer were made: 2..5 gives 1/3, 4/9, 2/9.
TEST(BlockCrackTest, RepeatCountsFollowTheFreshDrawLoop) {
    // The upper bound is left out, so 2..5 draws 2, 3 or 4. Two passes are certain; a third needs
    // a draw above 2 (2/3) and a fourth one above 3 (1/3), which gives 1/3, 2/3 * 2/3 = 4/9 and
    // 2/3 * 1/3 = 2/9.
    const RepeatCase cases[] = {
        {2, 5, {{2, 1.0 / 3}, {3, 4.0 / 9}, {4, 2.0 / 9}}},
        {1, 3, {{1, 0.5}, {2, 0.5}}},
    };
    // Over 9000 runs a share has a standard deviation of about 0.005, so the tolerance of 0.02 is
    // nearly four of them.
    constexpr int Runs = 9000;
    for (const RepeatCase& c : cases) {
        cv::Random::Seed(5);
        std::map<int, int> seen;
        for (int i = 0; i < Runs; ++i) {
            int actions = 0;
            const int made = Map::RepeatWhileBelowDraw(c.min, c.max, [&] { ++actions; });
            ASSERT_EQ(made, actions);
            ++seen[made];
        }
        // Catches counts outside the table, which the loop below would not look at.
        ASSERT_EQ(seen.size(), c.shares.size());
        for (const auto& [count, share] : c.shares) EXPECT_NEAR(seen[count] / double(Runs), share, 0.02) << count;
    }
}

}  // namespace
