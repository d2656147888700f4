/*
 * Plays a timed script in a headless game process and judges the run by its exit code, the JSON
 * report on the last line of its output and one screenshot. Script and seed belong together: the
 * joystick times fit the ground that seed 3 lays out, so changing either can leave the run without
 * gold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

// Seed 3 puts gold veins right beside the elevator shaft.
constexpr const char* MiningScript = R"(# the first launch's tip, then down the elevator, a side tunnel, back up the shaft
at 0.2 click QuickTipOKButton
at 0.5 joystick 0 -1
at 3.5 joystick 1 0
at 6 joystick -1 0
at 8.2 joystick 0 1
at 9 screenshot SHOT
at 14 joystick 0 0
at 16 quit
)";

TEST(MiningRunTest, DigsTowsAndConvertsIntoTheWallet) {
    cv::test::TempFolder folder;
    const std::filesystem::path script = folder.Path() / "mining.txt";
    const std::filesystem::path shot = folder.Path() / "towing.png";
    std::string text = MiningScript;
    // The search minds case, so it passes over "screenshot" and finds the placeholder. Only the
    // file name goes in, as --shots names the folder.
    text.replace(text.find("SHOT"), 4, shot.filename().string());
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(script) << text;

    const cv::test::RunResult r = cv::test::RunGame("--headless --scene Game --seed 3 --report --input " + script.string() +
                                                    " --prefs " + folder.Path().string() + " --shots " + folder.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json report = cv::test::LastLineJson(r.output);
    EXPECT_EQ(report["scene"], "Game");
    EXPECT_GT(report["blocksDestroyed"].get<int>(), 3);
    EXPECT_GT(report["resourcesConverted"].get<int>(), 0);
    const nlohmann::json& wallet = report["wallet"];
    EXPECT_GT(wallet["gold"].get<int>() + wallet["raspberyl"].get<int>() + wallet["sapphire"].get<int>(), 0);
    EXPECT_GT(report["player"]["y"].get<double>(), -9.5) << "back up in the shelter";
    EXPECT_FALSE(report["player"]["battleMode"].get<bool>());
    EXPECT_GT(std::filesystem::file_size(shot), 10'000u) << "the towing screenshot was written";
}

}  // namespace
