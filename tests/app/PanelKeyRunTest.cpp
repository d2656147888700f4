// A key press reaches only the panel on top, through the real executable: Esc and Enter (and the
// gamepad's B, Start and A, which arrive as those keys) on an ad or during the loading panel act on
// that screen alone, so a landing loads the game once, with one ad draw, and never hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

/// Saved progress where the first game's tip has been seen, so nothing but the ad freezes the game.
constexpr const char* TipSeen = R"({"format":1,"ints":{"IsQTShowen":1},"strings":{}})";

class PanelKeyRunTest : public ::testing::Test {
protected:
    PanelKeyRunTest() {
        std::filesystem::create_directories(prefs);
        std::ofstream(prefs / "prefs.json") << TipSeen;
    }
    nlohmann::json Play(const std::string& arguments, const std::string& script) {
        const std::filesystem::path file = folder.Path() / "script.txt";
        std::ofstream(file) << script;
        // The desktop's ad answers at once, as a scripted run needs.
        const cv::test::RunResult r = cv::test::RunGame("env CINDERVAULT_AD_DELAY_MS=0 " + std::string(CV_APP_PATH) +
                                                            " --headless --report --prefs " + prefs.string() + " " +
                                                            arguments + " --input " + file.string(),
                                                        false);
        EXPECT_EQ(r.exitCode, 0) << r.output << r.errors;
        return cv::test::LastLineJson(r.output);
    }
    static std::string Tap(const char* key, double at) {
        return "at " + std::to_string(at) + " key " + key + " down\nat " + std::to_string(at + 0.05) + " key " + key +
               " up\n";
    }

    cv::test::TempFolder folder;
    const std::filesystem::path prefs = folder.Path() / "prefs";
};

// The landing at 1.5 s: with seed 2 its one-in-three draw shows the house ad, with seed 1 it does
// not. The first press at 2 s meets the ad, or the loading panel when there is none; the later two
// meet the loading panel. Escape under it used to press the landing's Back, which hid the panel that
// ran the loading wait: the game hung on "Loading" for good. Enter pressed Land again and drew again.
struct Landing {
    const char* key;
    uint32_t seed;
    int ads;
};
void PrintTo(const Landing& l, std::ostream* os) { *os << l.key << " with seed " << l.seed; }

class PanelKeyLandingTest : public PanelKeyRunTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(PanelKeyLandingTest, KeysOnTheAdAndTheLoadingPanelLandOnceWithOneDraw) {
    const Landing& c = GetParam();
    const nlohmann::json report = Play("--scene Menu --seed " + std::to_string(c.seed),
                                       "at 0.5 click PlayButton\nat 1.5 click LandButton\n" + Tap(c.key, 2.0) +
                                           Tap(c.key, 2.5) + Tap(c.key, 3.0) + "at 8 quit\n");
    EXPECT_EQ(report["scenes"], (nlohmann::json{"Menu", "Game"}));
    EXPECT_EQ(report["adsShown"], c.ads);
}

INSTANTIATE_TEST_SUITE_P(Keys, PanelKeyLandingTest,
                         ::testing::Values(Landing{"Escape", 2, 1}, Landing{"Return", 2, 1}, Landing{"Escape", 1, 0},
                                           Landing{"Return", 1, 0}));

// The exit to the menu with seed 7 shows the ad, and the menu loads under it. The key closes the ad
// and does nothing more: Enter used to press Play under it as well, so the landing panel was open
// and the Land button within reach a second later.
class PanelKeyExitTest : public PanelKeyRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PanelKeyExitTest, AKeyOnTheExitAdClosesItAndNothingUnderIt) {
    const nlohmann::json report = Play("--scene Game --seed 7", "at 1 click PauseButton\nat 1.5 click PauseMenuButton\n" +
                                                                    Tap(GetParam(), 2.5) +
                                                                    "at 3.5 click LandButton\nat 7 quit\n");
    EXPECT_EQ(report["adsShown"], 1) << "the exit showed its ad";
    EXPECT_EQ(report["scenes"], (nlohmann::json{"Game", "Menu"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, PanelKeyExitTest, ::testing::Values("Escape", "Return"));

// The game stands still behind an open ad, as a phone pauses the app under one: a landing ad left up
// for 90 s, longer than a day, then closed, loads the game afterwards and the first attack is still a
// day away. Behind the ad the game used to load and day 1's attack ran on.
TEST_F(PanelKeyRunTest, NothingRunsBehindAnOpenAd) {
    const nlohmann::json report = Play("--scene Menu --seed 2", R"(at 0.5 click PlayButton
at 1.5 click LandButton
at 91.5 click HouseAdCloseButton
at 96 quit
)");
    EXPECT_EQ(report["adsShown"], 1);
    EXPECT_EQ(report["scenes"], (nlohmann::json{"Menu", "Game"}));
    EXPECT_EQ(report["day"], 1);
    EXPECT_EQ(report["enemiesAlive"], 0);
    EXPECT_EQ(report["shelter"]["hp"], report["shelter"]["maxHp"]);
}

}  // namespace
