#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

class CargoTowTest : public ::testing::TestWithParam<int> {};

// Forty-odd seconds of digging straight down gathers a long tow; holding "up" must bring the miner
// and its cargo back through the shaft into the shelter, where the pieces are converted.
TEST_P(CargoTowTest, ALongTowFollowsTheMinerUpTheShaftIntoTheShelter) {
    cv::test::TempFolder folder;
    const std::filesystem::path script = folder.Path() / "tow.txt";
    std::ofstream(script) << "at 0.2 click QuickTipOKButton\nat 1.5 joystick 0 -1\nat 45 joystick 0 1\nat 120 quit\n";

    const cv::test::RunResult r = cv::test::RunGame("--headless --scene Game --seed " + std::to_string(GetParam()) +
                                                    " --report --input " + script.string() + " --prefs " +
                                                    folder.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json report = cv::test::LastLineJson(r.output);
    EXPECT_GT(report["blocksDestroyed"].get<int>(), 40) << "dug deep";
    EXPECT_GT(report["player"]["y"].get<double>(), -9.5) << "back in the shelter";
    EXPECT_GT(report["resourcesConverted"].get<int>(), 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CargoTowTest, ::testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace
