// Whole attacks through the real executable: seeded, headless, driven by input scripts that press the
// game's own controls by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "game/HeadlessShots.h"
#include "support/TempFolder.h"

namespace {

namespace looks = cv::test::looks;

/// A run with its own preference folder, which a second run may read again.
class DefenceRunTest : public ::testing::Test {
protected:
    nlohmann::json Play(const std::string& script, const std::string& arguments) {
        const std::filesystem::path file = folder.Path() / "script.txt";
        std::ofstream(file) << script;
        const cv::test::RunResult r = cv::test::RunGame("--headless --scene Game --report --prefs " + Prefs() + " --input " +
                                                        file.string() + " --shots " + folder.Path().string() + " " +
                                                        arguments);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return cv::test::LastLineJson(r.output);
    }
    std::string Prefs() const { return (folder.Path() / "prefs").string(); }
    /// A script's screenshot `name`, which goes into the folder.
    std::filesystem::path Shot(const std::string& name) const { return folder.Path() / name; }

    cv::test::TempFolder folder;
};

// Seed 1 on planet 0 sends one walker from the right on day 1, a magma golem, at the wall some 20 s
// into the attack; the turret, turned 44° down to the right (a tap and 21 held turns of 2°, one a
// frame), meets it there.
constexpr const char* FirstAttack = R"(at 0.2 click QuickTipOKButton
at 1 joystick 1 -0.5
at 2.1 joystick 0 0
at 3 click BattleModeButton
at 4 press TurnRightButton
at 4.35 release TurnRightButton
at 96 press FireButton
at 118 release FireButton
at 120 quit
)";

TEST_F(DefenceRunTest, TheFirstAttackSurvivedIsADayAndTheRecordOutlivesTheGame) {
    const nlohmann::json report = Play(FirstAttack, "--seed 1 --planet 0");
    EXPECT_EQ(report["day"], 2);
    EXPECT_EQ(report["daysSurvived"], 1);
    EXPECT_GE(report["maxSurviveDays"].get<int>(), 1);
    EXPECT_EQ(report["enemiesKilled"], 1);
    EXPECT_FALSE(report["shelter"]["fallen"].get<bool>());
    EXPECT_TRUE(report["player"]["battleMode"].get<bool>());

    const cv::test::RunResult again = cv::test::RunGame("--headless --scene Game --frames 2 --report --prefs " + Prefs());
    EXPECT_GE(cv::test::LastLineJson(again.output)["maxSurviveDays"].get<int>(), 1) << "read back at the next launch";
}

TEST_F(DefenceRunTest, AShelterLeftAloneFallsAndShowsTheGameOver) {
    const nlohmann::json report =
        Play("at 0.2 click QuickTipOKButton\nat 300 screenshot fallen.png\nat 300.1 quit\n", "--seed 1 --planet 0");
    EXPECT_TRUE(report["shelter"]["fallen"].get<bool>());
    EXPECT_LE(report["shelter"]["hp"].get<double>(), 0.0);
    EXPECT_EQ(report["daysSurvived"], 0);
    EXPECT_GT(report["enemiesAlive"].get<int>(), 0) << "the attackers are still there";
    // The fallen shelter's window in the middle of the 1280 x 720 screen: its gold title across the
    // top and its two buttons' orange faces across the bottom.
    const cv::test::SavedScreen fallen(Shot("fallen.png"));
    ASSERT_EQ(fallen.Width(), 1280);
    EXPECT_GT(fallen.Count({320.0f, 160.0f, 640.0f, 70.0f}, looks::Ember), 3000) << "the title";
    EXPECT_GT(fallen.Share({320.0f, 480.0f, 640.0f, 60.0f}, looks::ButtonFace), 0.4f) << "the buttons";
}

// Seed 3 puts gold beside the elevator shaft: dig it, tow it in, then empty the magazine and refill
// it for one gold.
constexpr const char* RefillWithGold = R"(at 0.2 click QuickTipOKButton
at 0.5 joystick 0 -1
at 3.5 joystick 1 0
at 6 joystick -1 0
at 7.3 joystick 0 1
at 14 joystick 0.6 -0.8
at 15.9 joystick 0 0
at 16.5 click BattleModeButton
at 17 press FireButton
at 29 release FireButton
at 29.5 screenshot SHOT
at 30 click GoldRefillButton
at 30.5 quit
)";

TEST_F(DefenceRunTest, AnEmptyMagazineIsRefilledForOneGold) {
    std::string script = RefillWithGold;
    // Without the refill click, the same run ends with the gold it dug and an empty magazine.
    std::string withoutRefill = script;
    withoutRefill.erase(withoutRefill.find("at 30 click"), std::string("at 30 click GoldRefillButton\n").size());
    withoutRefill.replace(withoutRefill.find("SHOT"), 4, "empty.png");
    script.replace(script.find("SHOT"), 4, "refilled.png");
    const nlohmann::json empty = Play(withoutRefill, "--seed 3");
    ASSERT_EQ(empty["magazine"], 0);
    ASSERT_EQ(empty["shotsFired"], 20);
    const int dug = empty["wallet"]["gold"].get<int>();
    ASSERT_GE(dug, 1) << "the run digs gold first";

    const nlohmann::json refilled = Play(script, "--seed 3");
    EXPECT_EQ(refilled["magazine"], 20);
    EXPECT_EQ(refilled["wallet"]["gold"].get<int>(), dug - 1);
}

}  // namespace
