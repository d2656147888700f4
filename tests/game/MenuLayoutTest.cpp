/*
 * Checks by arithmetic on screen rectangles that the menu fits phones held sideways. Each test
 * opens the real menu at the parameter's size, taps its way to a screen and hands ExpectLaidOut
 * the names of plain elements and of controls. A name the engine cannot find throws, so a missing
 * element fails the test.
 */
#include <string>
#include <string_view>
#include <vector>

#include "MenuTestScene.h"

namespace {

using cv::RectF;

/// The menu's screens on the shapes of phones held sideways.
class MenuLayoutTest : public cv::test::MenuTestScene, public ::testing::WithParamInterface<cv::Vec2> {
protected:
    void Open() {
        OpenMenu();
        // OpenMenu puts the active canvases at 1280 x 720, so the tested size has to be set after
        // it.
        for (cv::Canvas* canvas : cv::Canvas::Active()) canvas->SetScreenSize(GetParam());
        Step();
    }
    RectF RectOf(std::string_view name) { return Named(std::string(name)).GetComponent<cv::RectLayout>()->ScreenRect(); }
    bool OnScreen(const RectF& r) const {
        return r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= GetParam().x + 0.5f && r.y + r.h <= GetParam().y + 0.5f;
    }
    // Rectangles that share only an edge count as apart: one may end at x = 100 where the other
    // starts.
    static bool Apart(const RectF& a, const RectF& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    }
    /// Each element on the screen, big enough for a thumb (110 reference pixels, about 9 mm on a six-inch
    /// phone) when it is a control, and apart from every other one.
    void ExpectLaidOut(const std::vector<const char*>& elements, const std::vector<const char*>& controls) {
        // The minimum scales with the screen's height, less half a pixel of tolerance: 109.5
        // pixels at 1080 high, about 72.8 at 720.
        const float thumb = 110.0f * GetParam().y / 1080.0f - 0.5f;
        for (const char* name : controls) {
            EXPECT_GE(RectOf(name).h, thumb) << name << " is too small to touch";
            EXPECT_GE(RectOf(name).w, thumb) << name << " is too small to touch";
        }
        std::vector<const char*> all = elements;
        all.insert(all.end(), controls.begin(), controls.end());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(OnScreen(RectOf(all[i]))) << all[i] << " leaves the screen";
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_TRUE(Apart(RectOf(all[i]), RectOf(all[j]))) << all[i] << " overlaps " << all[j];
        }
    }
};

TEST_P(MenuLayoutTest, TheMainMenuFits) {
    Open();
    ExpectLaidOut({"Logo", "RecordIcon", "MaxSurviveLabel", "MaxSurviveText", "RecommendationPanel"},
                  {"PlayButton", "SettingsButton", "CreditsButton", "ExitButton"});
}

TEST_P(MenuLayoutTest, BothLandingPagesFit) {
    Open();
    Tap("PlayButton");
    const std::vector<const char*> side{"LandPageButton", "InventoryPageButton", "LandingTitle", "ChosenPlanet",
                                        "LandButton", "LandingBackButton"};
    std::vector<const char*> land = side;
    land.push_back("LandPage");
    ExpectLaidOut(land, {});
    // The planets get their own call because names in one call must not overlap, and here they are
    // not compared with LandPage.
    ExpectLaidOut({}, {"PlanetRandom", "Planet0", "Planet1", "Planet2", "Planet3"});
    Tap("InventoryPageButton");
    StepSeconds(0.75f);
    std::vector<const char*> inventory = side;
    inventory.push_back("InventoryPage");
    ExpectLaidOut(inventory, {});
    ExpectLaidOut({"UpgradeDescription"}, {"UpgradeNone", "Upgrade0", "Upgrade1", "Upgrade2"});
}

TEST_P(MenuLayoutTest, TheCreditsFit) {
    Open();
    Tap("CreditsButton");
    ExpectLaidOut({"CreditsTitle", "CreditsText", "CreditsThanks"},
                  {"CreditsBackButton"});
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest, ::testing::Values(cv::Vec2{1280.0f, 720.0f}, cv::Vec2{2400.0f, 1080.0f}),
                         [](const auto& info) {
                             // The casts drop the decimals std::to_string gives a float, since
                             // GoogleTest allows no dot in these names: 1280x720 and 2400x1080.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
