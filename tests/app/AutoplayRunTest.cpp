// The built-in player through the real executable: seeded, headless, acting only through the game's
// own controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

/// Runs the game with a fresh preference folder of its own and returns the report.
nlohmann::json Play(const std::string& arguments) {
    const cv::test::TempFolder prefs;
    const cv::test::RunResult r =
        cv::test::RunGame("--headless --report --prefs " + prefs.Path().string() + " " + arguments);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("[error]"), std::string::npos) << r.errors;
    return cv::test::LastLineJson(r.output);
}

// Day 1 on planet 0 lasts 75 s and its one walker is down a few seconds later.
constexpr const char* FirstDay = "--scene Game --autoplay --seed 1 --planet 0 --frames 6600";

TEST(AutoplayRunTest, DigsConvertsShopsAndSurvivesTheFirstAttackTheSameWayEachTime) {
    const nlohmann::json report = Play(FirstDay);
    EXPECT_GT(report["blocksDestroyed"].get<int>(), 50);
    EXPECT_GT(report["resourcesConverted"].get<int>(), 20);
    int bought = 0;
    for (const auto& [kind, count] : report["improvements"].items()) bought += count.get<int>();
    EXPECT_GT(bought, 2);
    EXPECT_EQ(report["daysSurvived"], 1);
    EXPECT_EQ(report["enemiesKilled"], 1);
    EXPECT_FALSE(report["shelter"]["fallen"].get<bool>());

    EXPECT_EQ(Play(FirstDay), report) << "the same seed plays the same game";
}

// Four days of attacks from both sides, walkers and flyers: the player, who sees only the screen,
// kills every one of them on screen.
TEST(AutoplayRunTest, EveryKillOfFourAttacksIsOnScreen) {
    const nlohmann::json report = Play("--scene Game --autoplay --seed 2 --planet 1 --frames 22000");
    EXPECT_GE(report["daysSurvived"].get<int>(), 4);
    EXPECT_GE(report["enemiesKilled"].get<int>(), 5);
    EXPECT_EQ(report["killsOffScreen"], 0);
}

TEST(AutoplayRunTest, ARecordingOfTheBuiltInPlayerReplaysItsGame) {
    // The player acts through the controls alone: what it did, replayed as input, is the same game.
    const cv::test::TempFolder folder;
    const std::filesystem::path recording = folder.Path() / "autoplay.rec";
    const nlohmann::json played = Play(std::string(FirstDay) + " --record " + recording.string());
    EXPECT_EQ(Play("--input " + recording.string()), played);
}

}  // namespace
