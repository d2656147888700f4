#include <filesystem>

#include "HeadlessShots.h"
#include "MenuTestScene.h"

namespace {

namespace fs = std::filesystem;

/// The menu's canvas drawn by the real renderer on a headless screen of the widest phone shape. Set
/// CV_SCREENSHOT_DIR to keep the pictures.
class MenuScreenshotTest : public cv::test::MenuTestScene {
protected:
    static constexpr cv::Vec2 Wide{2400.0f, 1080.0f};

    void Shot(const char* name) {
        cv::Canvas& canvas = *Named("MenuUI").GetComponent<cv::Canvas>();
        canvas.SetScreenSize(Wide);
        shots.Layers().AddLayer(canvas);
        const fs::path file = shots.Save(name);
        shots.Layers().RemoveLayer(canvas);
        ASSERT_FALSE(file.empty()) << name;
        EXPECT_GT(fs::file_size(file), 0u);
    }

    cv::test::HeadlessShots shots{Wide};
};

TEST_F(MenuScreenshotTest, TheMainMenuAndBothLandingPagesAt2400x1080) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    OpenMenu();
    Step(30);
    Shot("menu_main_wide.png");
    Tap("PlayButton");
    Step(15);
    Tap("Planet1");
    Shot("menu_land_wide.png");
    Tap("InventoryPageButton");
    StepSeconds(0.75f);
    Tap("Upgrade2");
    Shot("menu_inventory_wide.png");
}

}  // namespace
