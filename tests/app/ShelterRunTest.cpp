#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

// Up and to the right from the start, held: the miner ends in the room's upper corner, under the
// drawn ceiling and by the drawn wall (inner faces at x 5.72 and y -4), not out in the sky beside
// the dome's shoulder.
TEST(ShelterRunTest, FlyingIntoTheCornerTheMinerStaysInsideTheDrawnRoom) {
    cv::test::TempFolder folder;
    const std::filesystem::path script = folder.Path() / "corner.txt";
    std::ofstream(script) << "at 0.2 click QuickTipOKButton\nat 0.5 joystick 1 1\nat 5 quit\n";

    const cv::test::RunResult r = cv::test::RunGame("--headless --scene Game --seed 1 --report --input " + script.string() +
                                                    " --prefs " + folder.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json report = cv::test::LastLineJson(r.output);
    const nlohmann::json& miner = report["player"];
    constexpr double HalfWidth = 0.35, HalfHeight = 0.425;  // the miner's box
    EXPECT_NEAR(miner["x"].get<double>(), 5.72 - HalfWidth, 0.1);
    EXPECT_NEAR(miner["y"].get<double>(), -4.0 - HalfHeight, 0.1);
}

}  // namespace
