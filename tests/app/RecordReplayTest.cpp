// A run written down with --record and played again with --input: the same run, report for report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

using cv::test::ReadBytes;
using cv::test::WriteBytes;

class RecordReplayTest : public ::testing::Test {
protected:
    /// A headless run on the preference folder, by default a fresh one as on a first launch; returns
    /// its report.
    nlohmann::json Run(const std::string& arguments, const std::filesystem::path& prefsFolder = {}) {
        const cv::test::TempFolder fresh;
        const std::filesystem::path& prefs = prefsFolder.empty() ? fresh.Path() : prefsFolder;
        // The desktop's ad answers at once, so its answer comes at the same frame in every run.
        const cv::test::RunResult r = cv::test::RunGame("env CINDERVAULT_AD_DELAY_MS=0 " + std::string(CV_APP_PATH) +
                                                            " --headless --report --prefs " + prefs.string() +
                                                            " " + arguments,
                                                        false);
        EXPECT_EQ(r.exitCode, 0) << r.output << r.errors;
        return cv::test::LastLineJson(r.output);
    }
    std::string File(const std::string& name) const { return (folder.Path() / name).string(); }

    cv::test::TempFolder folder;
};

// From the menu through the landing into the mine and some digging, with no seed given: the recording
// alone carries the chosen seed, the start and every command to their frames. The game stands still
// behind the ad that one landing in three shows, so the script closes it; without one, that click
// finds nothing.
TEST_F(RecordReplayTest, AScriptedRunReplaysToTheSameReport) {
    WriteBytes(File("script.txt"), R"(at 0.5 click PlayButton
at 1 click Planet2
at 1.5 click LandButton
at 2 click HouseAdCloseButton
at 5.5 click QuickTipOKButton
at 6 joystick 0 -1
at 8 joystick 0.7 -0.3
at 9 key Left down
at 9.5 key Left up
at 10 joystick 0 0
at 11 quit
)");
    const nlohmann::json played = Run("--scene Menu --input " + File("script.txt") + " --record " + File("run.rec"));
    ASSERT_EQ(played["scenes"], (nlohmann::json{"Menu", "Game"}));
    ASSERT_GT(played["blocksDestroyed"].get<int>(), 0) << "the run should have dug";

    // The recording's start wins over a command line that says otherwise.
    const nlohmann::json replayed =
        Run("--scene Game --seed 99 --input " + File("run.rec") + " --record " + File("again.rec"));
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(ReadBytes(File("again.rec")), ReadBytes(File("run.rec"))) << "a replay records the same run";
}

// The built-in player acts through the same runner as a script: its commands are recorded where
// they reach the game, so its run replays without it, past the mine into the shop and the defence.
TEST_F(RecordReplayTest, AnAutoplayedRunReplaysToTheSameReport) {
    const nlohmann::json played = Run("--scene Game --seed 21 --autoplay --frames 7200 --record " + File("bot.rec"));
    ASSERT_GT(played["blocksDestroyed"].get<int>(), 0) << "the built-in player should have dug";
    const nlohmann::json replayed = Run("--input " + File("bot.rec"));
    EXPECT_EQ(replayed, played);
}

// A recording made on another processor by another build replays all the same, and the replay says
// where the recording came from in one log line.
TEST_F(RecordReplayTest, ARecordingFromElsewhereReplaysAndSaysWhereItWasMade) {
    const nlohmann::json played = Run("--seed 3 --scene Game --frames 240 --record " + File("here.rec"));
    std::string recording = ReadBytes(File("here.rec"));
    const std::string::size_type made = recording.find("# made on ");
    ASSERT_NE(made, std::string::npos) << recording;
    recording.replace(made, recording.find('\n', made) - made, "# made on riscv64 by build 0123abcd");
    WriteBytes(File("elsewhere.rec"), recording);

    const cv::test::TempFolder fresh;
    const cv::test::RunResult r =
        cv::test::RunGame("env CINDERVAULT_AD_DELAY_MS=0 " + std::string(CV_APP_PATH) + " --headless --report --prefs " +
                              fresh.Path().string() + " --input " + File("elsewhere.rec"),
                          false);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(cv::test::LastLineJson(r.output), played);
    EXPECT_NE(r.errors.find("replaying a recording made on riscv64 by build 0123abcd (this game: "),
              std::string::npos)
        << r.errors;
}

// A player's saves make their run: the recording carries them, and its replay starts from them
// whatever the replaying machine has saved, and leaves that alone.
TEST_F(RecordReplayTest, TheSavedProgressAndSettingsTravelWithTheRecording) {
    const std::filesystem::path player = folder.Path() / "player";
    const auto settings = [&](const std::string& language) {
        WriteBytes(File("settings.txt"), "at 0.5 click SettingsButton\nat 1.5 click MusicToggle\nat 2.5 click " +
                                             language + "\nat 3.5 click SettingsBackButton\nat 4.5 quit\n");
        Run("--scene Menu --input " + File("settings.txt"), player);
    };
    settings("de_DE");
    const nlohmann::json played = Run("--scene Game --frames 120 --record " + File("saved.rec"), player);
    ASSERT_EQ(played["language"], "de_DE");
    ASSERT_EQ(played["settings"]["music"], false);

    settings("en_US");  // the saves change after the recording
    const std::string saves = ReadBytes(player / "prefs.json");
    EXPECT_EQ(Run("--input " + File("saved.rec")), played) << "on a first launch";
    EXPECT_EQ(Run("--input " + File("saved.rec"), player), played) << "over other saves";
    EXPECT_EQ(ReadBytes(player / "prefs.json"), saves) << "the replay keeps to its own copy";
}

// A windowed run's frames are as long as they took: the recorded lengths and end make the replay's clock.
TEST_F(RecordReplayTest, RecordedFrameLengthsAndEndMakeTheClock) {
    WriteBytes(File("clock.rec"), "seed 5\nscene Game\nframe 0 0.025\nframe 40 0.0125\nend 60\n");
    const nlohmann::json report = Run("--input " + File("clock.rec"));
    EXPECT_EQ(report["frames"], 60);
    EXPECT_NEAR(report["seconds"].get<double>(), 40 * 0.025 + 20 * 0.0125, 1e-5);
    EXPECT_EQ(report["seed"], 5);
}

}  // namespace
