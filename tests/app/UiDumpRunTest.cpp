// `--dump-ui` through the real executable: what a layout test reads of a screen.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

/// The dump's lines by object name; the report's line is left out.
std::map<std::string, nlohmann::json> DumpByName(const std::string& output) {
    // Each line is one JSON object. If two objects share a name, the later line replaces the
    // earlier one, so counts in the tests are 0 or 1.
    std::map<std::string, nlohmann::json> byName;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Parsing throws on a line that is not JSON, so stray output fails the test.
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.contains("name")) byName[entry["name"].get<std::string>()] = entry;
    }
    return byName;
}

std::map<std::string, nlohmann::json> DumpMenu(const std::string& script) {
    // A new folder for each call, which also holds the preferences, keeps one run's settings from
    // reaching the next.
    const cv::test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "script.txt";
    cv::test::WriteBytes(file, script);
    // The text is a whole command, since env has to stand before the executable.
    const cv::test::RunResult r = cv::test::RunGame("env CINDERVAULT_AD_DELAY_MS=0 " + std::string(CV_APP_PATH) +
                                                        " --headless --frames 60 --dump-ui --report --input " +
                                                        file.string() + " --prefs " + (folder.Path() / "p").string(),
                                                    false);
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(cv::test::LastLineJson(r.output).contains("scenes")) << "the report stays the last line";
    return DumpByName(r.output);
}

TEST(UiDumpRunTest, ListsTheShownControlsAndTextsWithTheirPlaceSizeAndFit) {
    const auto menu = DumpMenu("");
    // Stops here if either entry is missing, since at() below would throw.
    ASSERT_TRUE(menu.count("PlayButton") && menu.count("PlayButtonLabel"));
    const nlohmann::json& play = menu.at("PlayButton");
    EXPECT_EQ(play["kind"], "button");
    // The caption is an entry of its own, PlayButtonLabel, not a field of the button.
    EXPECT_FALSE(play.contains("text"));
    EXPECT_GT(play["w"].get<double>(), 0.0);
    EXPECT_GT(play["h"].get<double>(), 0.0);
    const nlohmann::json& label = menu.at("PlayButtonLabel");
    EXPECT_EQ(label["kind"], "text");
    EXPECT_EQ(label["text"], "Play");
    EXPECT_EQ(label["language"], "en_US");
    EXPECT_EQ(label["fits"], true);
    EXPECT_GT(label["fontPx"].get<int>(), 0);
    // The label lies on its button, on the 1280 x 720 headless screen.
    EXPECT_GE(label["x"].get<double>(), play["x"].get<double>());
    // The button's right edge, x plus w, must not pass the screen's width.
    EXPECT_LE(play["x"].get<double>() + play["w"].get<double>(), 1280.0);
    EXPECT_EQ(menu.count("MusicToggle"), 0u) << "the settings panel is hidden";
}

TEST(UiDumpRunTest, APanelOpenedByTheScriptIsListedAndTheOneBehindItIsNot) {
    // The dump shows the screen as the click left it, so the expectations mirror the test above:
    // MusicToggle is now listed and PlayButton is gone.
    const auto settings = DumpMenu("at 0.5 click SettingsButton\n");
    ASSERT_EQ(settings.count("MusicToggle"), 1u);
    EXPECT_EQ(settings.at("MusicToggle")["kind"], "toggle");
    EXPECT_EQ(settings.at("FrameRateSlider")["kind"], "slider");
    EXPECT_EQ(settings.count("PlayButton"), 0u);
}

}  // namespace
