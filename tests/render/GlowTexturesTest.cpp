#include "render/GlowTextures.h"

#include <cstdlib>

#include "render/Light2D.h"

#include "RenderTest.h"

namespace cv {
namespace {

using test::RenderTest;
using test::Rgb;

class GlowTexturesTest : public RenderTest {
protected:
    Renderer& renderer() { return window->GetRenderer(); }
    const Texture* Glow(int diameter) { return glows.Get(renderer(), diameter, {}); }
    /// The glow for a size asked for over enough frames to be made (a new size is not made at once).
    const Texture* Settled(int diameter) {
        for (uint64_t frame = 0; frame < GlowTextures::SettleFrames; ++frame) {
            glows.NextFrame();
            Glow(diameter);
        }
        glows.NextFrame();
        return Glow(diameter);
    }

    GlowTextures glows;
};

TEST_F(GlowTexturesTest, LightsOfNearlyTheSameSizeShareAGlowDrawnUnscaled) {
    const Texture* glow = Settled(400);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Width(), GlowTextures::DrawnDiameter(400));
    EXPECT_LE(std::abs(GlowTextures::DrawnDiameter(400) - 400), 400 / 64);
    EXPECT_EQ(Settled(403), glow) << "within a step";
    EXPECT_NE(Settled(440), glow) << "a tenth wider";
    EXPECT_EQ(GlowTextures::DrawnDiameter(20), 20) << "small glows stay exact";
}

TEST_F(GlowTexturesTest, GlowsPastTheLargestAreItScaled) {
    const Texture* glow = Settled(3 * GlowTextures::MaxDiameter);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Width(), GlowTextures::MaxDiameter);
}

TEST_F(GlowTexturesTest, ManyGlowsStayUnderTheCapAndTheLatestStay) {
    // Glows of their own opacity are made at once, one a frame.
    GlowTextures::Profile profile;
    for (int i = 1; i <= 8; ++i) {
        glows.NextFrame();
        profile.core = 0.1f * static_cast<float>(i);
        glows.Get(renderer(), 700, profile);
    }
    glows.NextFrame();
    const std::size_t kept = glows.Bytes();
    EXPECT_LE(kept, GlowTextures::MaxBytes);
    glows.Get(renderer(), 700, profile);
    EXPECT_EQ(glows.Bytes(), kept) << "the last drawn is kept, not made again";
}

/// A light far wider than the view: its glow is the largest one scaled, and only the part on
/// screen is copied.
TEST_F(GlowTexturesTest, AGlowWiderThanTheScreenStaysCentredOnItsLight) {
    camera->SetBackground(Color::Hex(0x000000));
    SceneObject& lamp = engine.CreateObject("lamp");
    lamp.GetTransform().SetPosition({-2.0f, 0.0f});  // 60 pixels from the left
    lamp.AddComponent<Light2D>(Color::White(), 0.5f, 40.0f);  // 1600 pixels across
    const Rgb centre = PixelAfterFrame(60, 50);
    const Rgb left = PixelAfterFrame(20, 50);
    const Rgb right = PixelAfterFrame(100, 50);
    EXPECT_GT(centre.r, right.r);
    EXPECT_NEAR(left.r, right.r, 1) << "as bright either side of the light";
    EXPECT_NEAR(PixelAfterFrame(60, 10).r, PixelAfterFrame(60, 90).r, 1) << "above and below";
}

}  // namespace
}  // namespace cv
