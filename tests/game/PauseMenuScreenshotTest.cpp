/*
 * Checks the in-game controls in their own test scene, first as rectangles and then as pictures.
 * The layout test opens three panels at once on two screen sizes; the picture test walks from the
 * quick tip to the pause and counts colours in each shot. Launch has to come before any lookup by
 * name, and calling TipSeenBefore ahead of it keeps the tip from opening by itself, which the
 * picture test relies on not having done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "GameControlsTestScene.h"
#include "HeadlessShots.h"

namespace {

namespace fs = std::filesystem;
using cv::test::SavedScreen;
namespace looks = cv::test::looks;

/// Screen shapes of phones held sideways.
class GameControlsLayoutTest : public cv::test::GameControlsTestScene, public ::testing::WithParamInterface<cv::Vec2> {
protected:
    bool OnScreen(const cv::RectF& r) {
        return r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= GetParam().x && r.y + r.h <= GetParam().y;
    }
    // A gap on one axis is enough, and shared edges count as apart.
    static bool Apart(const cv::RectF& a, const cv::RectF& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    }
};

// The corner buttons and both windows lie on the screen, the buttons apart and big enough for a thumb
// (110 reference pixels, about 9 mm on a six-inch phone) and clear of the windows, the windows'
// buttons apart.
TEST_P(GameControlsLayoutTest, TheControlsFitAPhoneHeldSideways) {
    TipSeenBefore();
    Launch();
    Named("GameCanvas").GetComponent<cv::Canvas>()->SetScreenSize(GetParam());
    Step();
    // Reference sizes are for a height of 1080. At 720 the factor is 0.667, so 110 becomes 73.3
    // and a button passes from 72.8 pixels up; at 1080 it passes from 109.5.
    const float pixelsPerReference = GetParam().y / 1080.0f;
    // Both corner rectangles are taken before the panels open, because the game-over panel hides
    // these buttons. The copies serve all the comparisons below.
    const cv::RectF pause = RectOf("PauseButton");
    const cv::RectF tip = RectOf("QuickTipButton");
    EXPECT_TRUE(Apart(pause, tip));
    Named("PausePanel").SetActive(true);
    Named("QuickTipPanel").SetActive(true);
    Named("GameOverPanel").SetActive(true);
    Step();
    for (const char* name : {"PauseWindow", "QuickTipWindow", "GameOverWindow"}) {
        EXPECT_TRUE(OnScreen(RectOf(name))) << name << " leaves the screen";
        // The windows are compared with the corner buttons and not with each other, since opening
        // all three together is only a shortcut of this test.
        for (const cv::RectF& corner : {pause, tip}) EXPECT_TRUE(Apart(RectOf(name), corner)) << name << " covers a corner button";
    }
    for (const cv::RectF& corner : {pause, tip}) {
        EXPECT_TRUE(OnScreen(corner));
        EXPECT_GE(corner.h, 110.0f * pixelsPerReference - 0.5f) << "a corner button is too small to touch";
    }
    for (const char* name : {"PauseResumeButton", "QuickTipOKButton", "GameOverMenuButton"})
        EXPECT_GE(RectOf(name).h, 110.0f * pixelsPerReference - 0.5f) << name << " is too small to touch";
    EXPECT_TRUE(Apart(RectOf("PauseResumeButton"), RectOf("PauseRestartButton")));
    EXPECT_TRUE(Apart(RectOf("PauseRestartButton"), RectOf("PauseMenuButton")));
    EXPECT_TRUE(Apart(RectOf("PauseTitle"), RectOf("PauseResumeButton")));
    EXPECT_TRUE(Apart(RectOf("QuickTipRepair"), RectOf("QuickTipOKButton")));
    EXPECT_TRUE(Apart(RectOf("GameOverRestartButton"), RectOf("GameOverMenuButton")));
}

INSTANTIATE_TEST_SUITE_P(Screens, GameControlsLayoutTest,
                         ::testing::Values(cv::Vec2{1280.0f, 720.0f}, cv::Vec2{2400.0f, 1080.0f}));

/// The controls drawn by the real renderer on a headless 1280 x 720 screen. Set CV_SCREENSHOT_DIR to
/// keep the pictures.
class GameControlsScreenshotTest : public cv::test::GameControlsTestScene {
protected:
    // The canvas exists only once the test has called Launch, so it is added for each picture here
    // and not in a constructor, and taken out again straight afterwards.
    SavedScreen Shot(const char* name) {
        cv::Canvas& canvas = *Named("GameCanvas").GetComponent<cv::Canvas>();
        shots.Layers().AddLayer(canvas);
        SavedScreen shot = shots.Take(name);
        shots.Layers().RemoveLayer(canvas);
        EXPECT_EQ(shot.Width(), static_cast<int>(Screen.x)) << name;
        EXPECT_EQ(shot.Height(), static_cast<int>(Screen.y)) << name;
        return shot;
    }
    void ExpectButton(const SavedScreen& shot, const char* name) { cv::test::ExpectButton(shot, RectOf(name), name, 300); }

    cv::test::HeadlessShots shots{Screen};
};

TEST_F(GameControlsScreenshotTest, TheQuickTipAndThePausePanelAt1280x720) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    Launch();
    // Each opening or closing is followed by the fade's full length, so that colours are not
    // counted in a half-faded panel.
    Step(PanelFadeFrames);
    const SavedScreen tip = Shot("game_quick_tip.png");
    EXPECT_GT(tip.Count(RectOf("QuickTipTitle"), looks::Ember), 800) << "the tip's title";
    EXPECT_GT(tip.Count(RectOf("QuickTipWindow"), looks::Ink), 5000) << "the tip's lines";
    ExpectButton(tip, "QuickTipOKButton");

    // The tip is closed first so that it neither takes the tap on the pause button nor shows in
    // the second picture.
    Tap("QuickTipOKButton");
    Step(PanelFadeFrames);
    Tap("PauseButton");
    Step(PanelFadeFrames);
    const SavedScreen pause = Shot("game_pause.png");
    EXPECT_GT(pause.Count(RectOf("PauseTitle"), looks::Ember), 800) << "the pause's title";
    for (const char* button : {"PauseResumeButton", "PauseTipsButton", "PauseRestartButton", "PauseMenuButton"})
        ExpectButton(pause, button);
}

}  // namespace
