#include <cstdlib>
#include <filesystem>
#include <memory>

#include "MenuTestScene.h"
#include "render/RenderSystem.h"
#include "render/Window.h"
#include "support/TempFolder.h"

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
        layers.AddLayer(canvas);
        layers.DrawFrame();
        layers.RemoveLayer(canvas);
        const fs::path file = folder.Path() / name;
        ASSERT_TRUE(window->GetRenderer().SaveScreenshot(file));
        EXPECT_GT(fs::file_size(file), 0u);
        if (const char* keep = std::getenv("CV_SCREENSHOT_DIR"))
            fs::copy_file(file, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    }

    cv::test::TempFolder folder;
    std::unique_ptr<cv::Window> window = cv::Window::CreateHeadless(static_cast<int>(Wide.x), static_cast<int>(Wide.y));
    cv::RenderSystem layers{window->GetRenderer()};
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
