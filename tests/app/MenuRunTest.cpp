// A player's way from launch to landing and back, through the real executable: seeded, headless,
// driven by input scripts that click the game's own controls by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

/// Runs the game on one preference folder, as launch after launch on one phone.
class MenuRunTest : public ::testing::Test {
protected:
    // Each call starts a new process, but all calls within one test share the preference folder,
    // so what one launch saves the next one finds. Another test gets a new fixture and thus a
    // fresh folder. An empty script means no --input at all, and the arguments must then end the
    // run themselves, as --frames does.
    nlohmann::json Launch(const std::string& arguments, const std::string& script = "") {
        std::string command = "--headless --seed 1 --report --prefs " + prefs.string() + " " + arguments;
        if (!script.empty()) {
            const std::filesystem::path file = folder.Path() / "script.txt";
            std::ofstream(file) << script;
            command += " --input " + file.string();
        }
        // The desktop's ad answers at once, as a scripted run needs.
        const cv::test::RunResult r = cv::test::RunGame("env CINDERVAULT_AD_DELAY_MS=0 " + std::string(CV_APP_PATH) +
                                                        " " + command, false);
        // A non-fatal check, because GoogleTest's ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_EQ(r.exitCode, 0) << r.output << r.errors;
        return cv::test::LastLineJson(r.output);
    }

    // Must stay above prefs: members are initialised in the order they are declared, and prefs is
    // built from this folder's path.
    cv::test::TempFolder folder;
    const std::filesystem::path prefs = folder.Path() / "prefs";
};

TEST_F(MenuRunTest, AFirstLaunchLandsWithTheTipAndReturnsToTheMenu) {
    // Nobody dismisses the tip here, so game time stands at 0, yet the quit at 5 still comes:
    // script time runs on while the game is held.
    const nlohmann::json frozen = Launch("--scene Menu", R"(at 0.5 click PlayButton
at 1 click Planet2
at 1.5 click LandButton
at 5 quit
)");
    EXPECT_EQ(frozen["scenes"], (nlohmann::json{"Menu", "Game"}));
    EXPECT_EQ(frozen["planet"], 2);
    EXPECT_EQ(frozen["timeScale"], 0.0) << "the first game's tip holds it";

    const nlohmann::json back = Launch("--scene Menu", R"(at 0.5 click PlayButton
at 1 click Planet2
at 1.5 click LandButton
at 5.5 click QuickTipOKButton
at 7 click PauseButton
at 8 click PauseMenuButton
at 10 quit
)");
    EXPECT_EQ(back["scenes"], (nlohmann::json{"Menu", "Game", "Menu"}));
    EXPECT_EQ(back["timeScale"], 1.0);

    // With no script there is no click to close a tip, so a time scale of 1 shows that the launch
    // before left its mark in the preferences.
    const nlohmann::json later = Launch("--scene Game --frames 30");
    EXPECT_EQ(later["timeScale"], 1.0) << "no tip after the first game";
}

TEST_F(MenuRunTest, SettingsChosenInTheMenuAreKeptAndTheGameStartsWithThem) {
    Launch("--scene Menu", R"(at 0.5 click SettingsButton
at 1.5 click MusicToggle
at 2 click GraphicsLowButton
at 2.5 click de_DE
at 3.5 click SettingsBackButton
at 4.5 quit
)");
    // A separate process, so the language, music and quality it reports can have come only through
    // the saved preferences.
    const nlohmann::json game = Launch("--scene Game --frames 5");
    EXPECT_EQ(game["language"], "de_DE");
    EXPECT_EQ(game["settings"]["music"], false);
    EXPECT_EQ(game["settings"]["graphicsQuality"], 0);
}

TEST_F(MenuRunTest, ALockedUpgradeIsNotTakenAndAnUnlockedOneIs) {
    // Both launches below use this same script, which leaves the preference file as the only
    // difference between them.
    const std::string chooseUpgrade1 = R"(at 0.5 click PlayButton
at 1 click InventoryPageButton
at 2 click Upgrade1
at 2.5 click LandButton
at 6 quit
)";
    const nlohmann::json locked = Launch("--scene Menu", chooseUpgrade1);
    EXPECT_EQ(locked["scenes"], (nlohmann::json{"Menu", "Game"}));
    // Clicking the locked upgrade doesn't stop the landing; the game starts with -1, no upgrade,
    // and the plain 100 hit points.
    EXPECT_EQ(locked["upgrade"], -1);
    EXPECT_EQ(locked["shelter"]["maxHp"], 100.0);

    // Clears what the first launch saved. The folder is then made again because an ofstream
    // doesn't create missing directories.
    std::filesystem::remove_all(prefs);
    std::filesystem::create_directories(prefs);
    std::ofstream(prefs / "prefs.json") << R"({"format":1,"ints":{"IsUpgradeReached1":1},"strings":{}})";
    const nlohmann::json unlocked = Launch("--scene Menu", chooseUpgrade1);
    EXPECT_EQ(unlocked["upgrade"], 1);
    EXPECT_EQ(unlocked["shelter"]["maxHp"], 130.0) << "the reinforced shelter";
}

}  // namespace
