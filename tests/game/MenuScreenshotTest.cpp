/*
 * Draws the menu headlessly at 2400 x 1080 and judges the pictures by counting pixels of certain
 * colours inside elements' rectangles. One test walks from the main menu to the landing page and
 * the inventory, taking a shot at each stop. The thresholds are lower bounds, not an exact match
 * with a stored image.
 */
#include <filesystem>
#include <string>

#include "HeadlessShots.h"
#include "MenuTestScene.h"

namespace {

namespace fs = std::filesystem;
using cv::test::SavedScreen;
namespace looks = cv::test::looks;

/// The menu's canvas drawn by the real renderer on a headless screen of the widest phone shape. Set
/// CV_SCREENSHOT_DIR to keep the pictures.
class MenuScreenshotTest : public cv::test::MenuTestScene {
protected:
    static constexpr cv::Vec2 Wide{2400.0f, 1080.0f};

    SavedScreen Shot(const char* name) {
        cv::Canvas& canvas = *Named("MenuUI").GetComponent<cv::Canvas>();
        // OpenMenu left the canvas at 1280 x 720. The new size stays after the shot, so RectOf
        // then gives rectangles in the picture's own pixels.
        canvas.SetScreenSize(Wide);
        shots.Layers().AddLayer(canvas);
        SavedScreen shot = shots.Take(name);
        // The canvas is a layer only during its shot, so the next Shot can add it again.
        shots.Layers().RemoveLayer(canvas);
        EXPECT_EQ(shot.Width(), static_cast<int>(Wide.x)) << name;
        EXPECT_EQ(shot.Height(), static_cast<int>(Wide.y)) << name;
        return shot;
    }
    cv::RectF RectOf(const std::string& name) { return Named(name).GetComponent<cv::RectLayout>()->ScreenRect(); }
    void ExpectButton(const SavedScreen& shot, const std::string& name) { cv::test::ExpectButton(shot, RectOf(name), name, 1000); }

    cv::test::HeadlessShots shots{Wide};
};

TEST_F(MenuScreenshotTest, TheMainMenuAndBothLandingPagesAt2400x1080) {
    // Without fonts no text could be counted, so the test is skipped rather than failed.
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    OpenMenu();
    Step(30);
    const SavedScreen menu = Shot("menu_main_wide.png");
    for (const char* button : {"PlayButton", "SettingsButton", "CreditsButton", "ExitButton"}) ExpectButton(menu, button);
    EXPECT_GT(menu.Count(RectOf("MaxSurviveText"), looks::Ember), 300) << "the best days' gold digits";
    // The backdrop beside the buttons: hills, sky and rain, not an empty fill.
    const cv::RectF play = RectOf("PlayButton");
    // The area runs from the screen's left edge to the play button and is three button heights
    // tall.
    EXPECT_GT(menu.Colours({0.0f, play.y, play.x, play.h * 3.0f}), 60) << "the backdrop";

    Tap("PlayButton");
    Step(15);
    Tap("Planet1");
    const SavedScreen land = Shot("menu_land_wide.png");
    ExpectButton(land, "LandButton");
    EXPECT_GT(land.Count(RectOf("LandingTitle"), looks::Ember), 2000) << "the title";
    // Blue must lead red by more than 25: with blue at 180, red 150 passes and red 160 does not.
    auto icy = [](cv::test::Rgb p) { return p.b > 170 && p.b > p.r + 25; };
    EXPECT_GT(land.Share(RectOf("ChosenPlanet"), icy), 0.15f) << "the chosen planet's blue portrait";
    EXPECT_GT(land.Count(RectOf("Planet1"), looks::Ink), 2500) << "the planet's description";

    Tap("InventoryPageButton");
    StepSeconds(0.75f);
    Tap("Upgrade2");
    const SavedScreen inventory = Shot("menu_inventory_wide.png");
    // Only the clicked upgrade wears the gold frame (every upgrade has its gold lock).
    EXPECT_GT(inventory.Count(RectOf("Upgrade2"), looks::Ember), inventory.Count(RectOf("Upgrade1"), looks::Ember) + 4000)
        << "the frame of the upgrade clicked";
    EXPECT_GT(inventory.Count(RectOf("UpgradeDescription"), looks::Ink), 4000) << "its description";
}

}  // namespace
