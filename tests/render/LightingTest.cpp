/*
 * Draws whole frames of a small lit scene and reads single pixels back, to pin down how ambient
 * darkness, lights, vignette and bloom combine. The fixture builds the scene before each test, so
 * a test changes just the part it is about and then draws. The view is 200 by 100 pixels at 20
 * pixels a unit, and the sampled positions follow from that.
 */
#include <utility>

#include "render/Light2D.h"
#include "render/PostProcessing.h"
#include "render/SpriteRenderer.h"

#include "RenderTest.h"

namespace cv {
namespace {

using test::RenderTest;
using test::Rgb;

/// A white floor across the whole view, under a dark ambient, with a light at x = -3.
class LightingTest : public RenderTest {
protected:
    LightingTest() {
        SceneObject& floor = engine.CreateObject("floor");
        floor.GetTransform().SetLocalScale({10.0f, 5.0f});
        floor.AddComponent<SpriteRenderer>("pictures/white.svg");
        camera->SetAmbient(Color::Hex(0x202020));
        SceneObject& lamp = engine.CreateObject("lamp");
        lamp.GetTransform().SetPosition({-3.0f, 0.0f});
        light = &lamp.AddComponent<Light2D>(Color::White(), 1.0f, 1.5f);
    }
    // Screen columns 3 units left and right of the middle: 40 is the light's centre, and 160 is
    // 120 pixels away from it, far past its 30 pixel radius.
    static constexpr int LampX = 100 - 3 * 20;
    static constexpr int FarX = 100 + 3 * 20;

    Light2D* light = nullptr;
};

TEST_F(LightingTest, AmbientDarkensWhereNoLightShines) {
    // White under an ambient of 0x20 comes out near 0x20, so a limit of 0x24 leaves four steps for
    // rounding.
    EXPECT_LE(PixelAfterFrame(FarX, 50).r, 0x24);
    EXPECT_GE(PixelAfterFrame(LampX, 50).r, 0xf0) << "the light cuts through the darkness";
}

TEST_F(LightingTest, SwitchedOffLightLeavesTheDarkness) {
    light->SetEnabled(false);
    EXPECT_LE(PixelAfterFrame(LampX, 50).r, 0x24);
}

TEST_F(LightingTest, WithoutAmbientALightOnlyAdds) {
    camera->ClearAmbient();
    light->SetColor(Color::Hex(0xff0000));
    // The floor is white, already full in every channel, so added red would not show on it; the
    // grey background leaves room.
    engine.Destroy(engine.FindByName("floor")->GetComponent<SpriteRenderer>()->Owner());
    const Rgb lit = PixelAfterFrame(LampX, 50);
    EXPECT_EQ(PixelAfterFrame(FarX, 50), test::Grey);
    EXPECT_GT(lit.r, 0xc0);
    EXPECT_EQ(lit.g, 0x33) << "red light adds only red to the grey background";
}

TEST_F(LightingTest, VignetteDarkensCornersButNotTheCentre) {
    camera->ClearAmbient();
    light->SetEnabled(false);
    PostProcessing& post = engine.CreateObject("post").AddComponent<PostProcessing>();
    post.SetVignette(1.0f);
    post.SetBloom(0.0f);
    EXPECT_EQ(PixelAfterFrame(100, 50), (Rgb{255, 255, 255}));
    const Rgb corner = PixelAfterFrame(1, 1);
    EXPECT_LT(corner.r, 0x60);
    // These mirror (1, 1) about the middle of the view: x becomes 199 - x and y becomes 99 - y.
    for (const auto& [x, y] : {std::pair{198, 1}, std::pair{1, 98}, std::pair{198, 98}})
        EXPECT_EQ(PixelAfterFrame(x, y), corner) << "the same in every corner: " << x << ", " << y;
    post.Owner().SetActive(false);
    EXPECT_EQ(PixelAfterFrame(1, 1), (Rgb{255, 255, 255})) << "an inactive object's effect is off";
}

TEST_F(LightingTest, ALightsGlowAndBloomAreOneCopyAtTheirSizeOnScreen) {
    camera->ClearAmbient();
    engine.FindByName("floor")->SetActive(false);  // the glows add to the grey background
    PostProcessing& post = engine.CreateObject("post").AddComponent<PostProcessing>();
    post.SetVignette(0.0f);
    post.SetBloom(1.0f);
    // Held by value, so drawing the frame cannot move it along with the renderer's running counts.
    const DrawStats before = window->GetRenderer().Stats();
    system.DrawFrame();
    const DrawStats& after = window->GetRenderer().Stats();
    EXPECT_EQ(after.copies - before.copies, 1);
    EXPECT_EQ(after.scaledCopies - before.scaledCopies, 0);
    // 1.5 units of glow, 2.7 of halo: 40 pixels out only the halo shines.
    EXPECT_GT(PixelAfterFrame(LampX + 40, 50).r, PixelAfterFrame(FarX, 50).r) << "the halo reaches beyond the glow";
}

}  // namespace
}  // namespace cv
