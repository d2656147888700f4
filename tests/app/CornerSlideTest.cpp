#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

struct Turn {
    int seed;
    float seconds;  // when the stick swings from "down" to sideways: where the miner stands across a row
    int side;       // -1 left, 1 right
};

void PrintTo(const Turn& t, std::ostream* os) { *os << "seed " << t.seed << " at " << t.seconds << " s side " << t.side; }

class CornerSlideTest : public ::testing::TestWithParam<Turn> {};

// Down the elevator, then sideways at some moment: the miner stands anywhere across a row, its
// head or feet overlapping the next row by a little or a lot, and must drill on into an open tunnel.
TEST_P(CornerSlideTest, TheMinerTurningOutOfTheShaftGetsPastTheCorner) {
    const Turn& t = GetParam();
    cv::test::TempFolder folder;
    const std::filesystem::path script = folder.Path() / "turn.txt";
    std::ofstream(script) << "at 0.2 click QuickTipOKButton\nat 1.5 joystick 0 -1\nat " << t.seconds << " joystick "
                          << t.side << " 0\nat 20 quit\n";

    const cv::test::RunResult r = cv::test::RunGame("--headless --scene Game --seed " + std::to_string(t.seed) +
                                                    " --report --input " + script.string() + " --prefs " +
                                                    folder.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json report = cv::test::LastLineJson(r.output);
    // A snag holds the miner at the shaft's wall, a third of a unit from the middle.
    EXPECT_GT(std::abs(report["player"]["x"].get<double>()), 5.0) << "drilled at least four cells sideways";
}

std::vector<Turn> Turns() {
    std::vector<Turn> turns;
    for (int seed : {1, 2})
        for (int side : {-1, 1})
            for (int i = 0; i < 12; ++i) turns.push_back({seed, 3.4f + 0.13f * static_cast<float>(i), side});
    return turns;
}

INSTANTIATE_TEST_SUITE_P(Turns, CornerSlideTest, ::testing::ValuesIn(Turns()));

}  // namespace
