#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>

#include "UiTest.h"
#include "platform/DataFolder.h"
#include "render/Window.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace cv {
namespace {

using test::Rgb;
using test::UiTest;

/// The user interface drawn by the real SDL renderer on a headless 320x180 screen (a sixth of the
/// reference size), read back from its screenshot.
class ScreenshotTest : public UiTest {
protected:
    /// Every pixel of the screenshot, row by row.
    std::vector<Rgb> Shot() {
        const std::filesystem::path file = folder.Path() / "ui.png";
        EXPECT_TRUE(window->GetRenderer().SaveScreenshot(file));
        return test::ReadPixels(file);
    }
    Rgb At(const std::vector<Rgb>& shot, int x, int y) const { return shot.at(static_cast<std::size_t>(y) * 320 + x); }

    test::TempFolder folder;
    std::unique_ptr<Window> window = Window::CreateHeadless(320, 180);
};

TEST_F(ScreenshotTest, CornerPanelAndLabelAppearOnScreen) {
    ASSERT_TRUE(window);
    SceneObject& corner = engine.CreateObject("corner", canvasObject);
    RectLayout& layout = corner.AddComponent<RectLayout>();
    layout.SetAnchors({1, 1}, {1, 1});
    layout.SetPivot({1, 1});
    layout.SetSizeDelta({120, 120});  // 20 screen pixels
    corner.AddComponent<Image>().SetColor(Color::Hex(0xff0000));

    Text& label = Element("title", {0, 0}, {1800, 400}).AddComponent<Text>();
    label.SetText("Cindervault 地底");
    label.SetFontSize(160);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);

    Renderer& renderer = window->GetRenderer();
    renderer.Clear(Color::Black());
    canvas->Draw(renderer);
    const std::vector<Rgb> shot = Shot();
    ASSERT_EQ(shot.size(), 320u * 180u);

    const Rgb inCorner = At(shot, 310, 8);
    EXPECT_GT(inCorner.r, 200);
    EXPECT_LT(inCorner.g, 50);
    const Rgb besideCorner = At(shot, 290, 8);
    EXPECT_LT(besideCorner.r, 50);

    int brightInLabel = 0;
    int brightOutside = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 280; ++x) {
            const bool bright = At(shot, x, y).g > 128;
            (y >= 70 && y < 110 ? brightInLabel : brightOutside) += bright ? 1 : 0;
        }
    EXPECT_GT(brightInLabel, 100) << "the label's glyphs";
    EXPECT_EQ(brightOutside, 0);
}

}  // namespace
}  // namespace cv

namespace cv {
namespace {

// A radial cooldown over a picture: the filled sector shows the picture, the rest stays empty.
TEST_F(ScreenshotTest, RadialFillOfAPictureDrawsTheFilledSector) {
    ASSERT_TRUE(window);
    std::ofstream(folder.Path() / "square.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
        << R"(<rect x="0" y="0" width="64" height="64" fill="#ffffff"/></svg>)";
    const std::filesystem::path previousRoot = DataFolder::Root();
    DataFolder::SetRoot(folder.Path());

    SceneObject& dial = Element("dial", {0, 0}, {600, 600});
    Image& image = dial.AddComponent<Image>();
    image.SetPicture("square.svg");
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    image.SetFillAmount(0.25f);  // the quarter clockwise from the top: the upper right

    Renderer& renderer = window->GetRenderer();
    renderer.Clear(Color::Black());
    canvas->Draw(renderer);
    const std::vector<Rgb> shot = Shot();
    DataFolder::SetRoot(previousRoot);
    ASSERT_EQ(shot.size(), 320u * 180u);
    EXPECT_GT(At(shot, 180, 70).r, 200) << "upper right of the dial's centre is filled";
    EXPECT_LT(At(shot, 140, 110).r, 50) << "lower left stays empty";
}

}  // namespace
}  // namespace cv

namespace cv {
namespace {

// A sliced panel is nine pieces that must meet edge to edge: at no screen size may a line of the
// background show between them. The picture is opaque red through and through, so every pixel
// inside the panel's rectangle (its outermost, partly covered rows and columns aside) must be red.
class SlicedSeamTest : public test::UiTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(SlicedSeamTest, NeighbouringSlicesShareTheirEdges) {
    const Vec2 screen = GetParam();
    test::TempFolder folder;
    std::ofstream(folder.Path() / "solid.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
        << R"(<rect x="0" y="0" width="96" height="96" fill="#ff0000"/></svg>)";
    DataFolder::SetRoot(folder.Path());
    struct Panel {
        Vec2 at;  // reference pixels from the canvas's centre
        Vec2 size;
        float border;
    };
    // Sizes and places that fall between screen pixels, like the game's buttons and tabs.
    const Panel panels[] = {{{-612.3f, 301.7f}, {445.0f, 110.0f}, 32.0f},
                            {{151.9f, 288.2f}, {300.7f, 96.3f}, 28.0f},
                            {{-333.3f, -140.6f}, {610.0f, 320.0f}, 32.0f},
                            {{420.4f, -233.1f}, {221.7f, 110.0f}, 36.0f}};
    canvas->SetScreenSize(screen);
    std::vector<SceneObject*> placed;
    for (const Panel& p : panels) {
        SceneObject& o = Element("panel", p.at, p.size);
        Image& image = o.AddComponent<Image>();
        image.SetPicture("solid.svg");
        image.SetType(Image::Type::Sliced);
        image.SetSliceBorder(p.border);
        placed.push_back(&o);
    }
    std::unique_ptr<Window> window = Window::CreateHeadless(static_cast<int>(screen.x), static_cast<int>(screen.y));
    ASSERT_TRUE(window);
    Renderer& renderer = window->GetRenderer();
    renderer.Clear(Color::Black());
    canvas->Draw(renderer);
    const std::filesystem::path file = folder.Path() / "slices.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    const test::SavedScreen shot(file);
    for (const SceneObject* o : placed) {
        const RectF r = o->GetComponent<RectLayout>()->ScreenRect();
        const RectF inside{std::ceil(r.x) + 1.0f, std::ceil(r.y) + 1.0f, std::floor(r.w) - 3.0f, std::floor(r.h) - 3.0f};
        EXPECT_EQ(shot.Count(inside, [](test::Rgb c) { return c.r < 200; }), 0)
            << "background between the slices of the panel at " << r.x << ", " << r.y;
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletScreens, SlicedSeamTest,
                         ::testing::Values(Vec2{800, 480}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2400, 1080},
                                           Vec2{2048, 1536}),
                         [](const ::testing::TestParamInfo<Vec2>& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace cv
