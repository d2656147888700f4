/*
 * Checks how sprites reach the screen by counting the renderer's copies: unscaled at a steady
 * size, unblended where the picture is opaque, and without its clear parts. Frame draws once and
 * returns what that frame added to the counts, while PixelAfterFrame confirms that the cheaper
 * copy still looks right. PixelAfterFrame draws a frame of its own, so counts are taken before
 * pixels are read. Tests that loop over cases destroy each sprite and step, so that the next frame
 * holds one sprite again.
 */
#include "render/SizedPicture.h"
#include "render/SpriteRenderer.h"

#include "RenderTest.h"

namespace cv {
namespace {

using test::Red;
using test::RenderTest;

/// Copies the backend made while drawing one frame.
class PictureSizeTest : public RenderTest {
protected:
    PictureSizeTest() {
        // Four shapes on a 16 by 16 square: clear only around a curve, see-through everywhere,
        // solid in the lower half, and solid in the middle half of the width.
        WritePicture("pictures/disc.svg", R"(<circle cx="8" cy="8" r="8" fill="#ff0000"/>)");
        WritePicture("pictures/glass.svg", R"(<rect width="16" height="16" fill="#ff0000" fill-opacity="0.5"/>)");
        WritePicture("pictures/ground.svg", R"(<rect y="8" width="16" height="8" fill="#ff0000"/>)");
        WritePicture("pictures/pillar.svg", R"(<rect x="4" width="8" height="16" fill="#ff0000"/>)");
    }

    SpriteRenderer& AddSprite(const std::string& picture, Vec2 at, float units) {
        SceneObject& o = engine.CreateObject(picture);
        o.GetTransform().SetPosition(at);
        return o.AddComponent<SpriteRenderer>(picture, Vec2{units, units});
    }
    DrawStats Frame() {
        // A copy, because the counts run on through the renderer's life and only the difference
        // belongs to this frame.
        const DrawStats before = window->GetRenderer().Stats();
        system.DrawFrame();
        const DrawStats& after = window->GetRenderer().Stats();
        // Filled in by position, so the order must be that of the fields in DrawStats. Counts not
        // listed here keep their defaults and say nothing about the frame.
        return {after.copies - before.copies, after.scaledCopies - before.scaledCopies,
                after.blendedCopies - before.blendedCopies, after.copiedPixels - before.copiedPixels};
    }
};

TEST_F(PictureSizeTest, ASpriteDrawnAtItsSizeIsCopiedUnscaled) {
    struct Case {
        Vec2 at;
        float units;  // 20 pixels each
    };
    // 46 and 61 pixels were rasterised at 48 and 64 and scaled down. A fractional size is rasterised
    // rounded up, and its rounded edges may be a pixel narrower: it is still copied at its own size.
    const Case cases[] = {{{0.0f, 0.0f}, 2.3f}, {{1.13f, 0.4f}, 3.05f}, {{0.0f, 0.0f}, 2.325f}, {{0.4f, -0.21f}, 2.31f}};
    // At 20 pixels a unit the sides are 46, 61, 46.5 and 46.2 pixels; the last two are rasterised
    // at 47.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        SpriteRenderer& sprite = AddSprite("pictures/red.svg", c.at, c.units);
        const DrawStats drawn = Frame();
        EXPECT_EQ(drawn.copies, 1);
        EXPECT_EQ(drawn.scaledCopies, 0);
        // Screen y runs downwards, so the world's y is subtracted: the sprite at (1.13, 0.4) is
        // sampled at (122, 42).
        EXPECT_EQ(PixelAfterFrame(100 + static_cast<int>(c.at.x * 20), 50 - static_cast<int>(c.at.y * 20)), Red);
        engine.Destroy(sprite.Owner());
        Step();
    }
}

TEST_F(PictureSizeTest, WhileTheSizeChangesAScaledRasterIsDrawnUntilItHoldsStill) {
    AddSprite("pictures/red.svg", {0.0f, 0.0f}, 2.0f);
    EXPECT_EQ(Frame().scaledCopies, 0);
    for (int i = 1; i <= 4; ++i) {  // a zoom: a new size every frame is not rasterised every frame
        // The view's height is twice this size, so the 40 pixel sprite shrinks to about 38.5,
        // 37.0, 35.7 and 34.5 pixels, a different size in each frame.
        camera->SetOrthographicSize(2.5f + 0.1f * static_cast<float>(i));
        Step();
        EXPECT_EQ(Frame().scaledCopies, 1) << "frame " << i;
    }
    // The size has to hold for this many drawn frames before a new raster is made, so each step
    // here is followed by a frame.
    for (uint64_t i = 0; i < SizedPicture::SettleFrames; ++i) {
        Step();
        Frame();
    }
    EXPECT_EQ(Frame().scaledCopies, 0) << "held still, it is rasterised at its size";
}

TEST_F(PictureSizeTest, OpaquePicturesAreCopiedWithoutBlending) {
    struct Case {
        const char* picture;
        Color tint;
        BlendMode blend;
        bool blended;
    };
    // Blending can be left out only if every pixel drawn replaces what is behind it. A tint's
    // alpha or an additive blend rules that out even for a solid picture, while clear rows do not,
    // as they are not drawn at all.
    const Case cases[] = {
        {"pictures/red.svg", Color::White(), BlendMode::Alpha, false},
        {"pictures/red.svg", Color::Hex(0x80ff80), BlendMode::Alpha, false},  // a tint keeps it opaque
        {"pictures/red.svg", Color::White().WithAlpha(0.5f), BlendMode::Alpha, true},
        {"pictures/red.svg", Color::White(), BlendMode::Additive, true},
        {"pictures/disc.svg", Color::White(), BlendMode::Alpha, true},  // clear corners
        {"pictures/glass.svg", Color::White(), BlendMode::Alpha, true},  // see-through everywhere
        {"pictures/ground.svg", Color::White(), BlendMode::Alpha, false},  // clear rows above, solid below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + (c.blended ? " blended" : " copied"));
        SpriteRenderer& sprite = AddSprite(c.picture, {0.0f, 0.0f}, 2.0f);
        sprite.SetColor(c.tint);
        sprite.SetBlend(c.blend);
        const DrawStats drawn = Frame();
        EXPECT_EQ(drawn.copies, 1);
        EXPECT_EQ(drawn.blendedCopies, c.blended ? 1 : 0);
        engine.Destroy(sprite.Owner());
        Step();
    }
}

TEST_F(PictureSizeTest, TheClearPartsOfALargePictureAreLeftOut) {
    SpriteRenderer& sprite = AddSprite("pictures/disc.svg", {0.0f, 0.0f}, 10.0f);  // 200 pixels a side
    DrawStats drawn = Frame();
    EXPECT_EQ(drawn.copies, 1);
    // The limit of 36,000 pixels lies between the disc's own area, about 31,400, and the full
    // square of 40,000, so the copy may take some clear pixels along but not all of them.
    EXPECT_LT(drawn.copiedPixels, 0.9 * 200 * 200) << "the disc is 79% of its square";
    sprite.SetPicture("pictures/pillar.svg");
    drawn = Frame();
    EXPECT_LT(drawn.copiedPixels, 0.55 * 200 * 200) << "the pillar is half of it";
    // The pillar covers 4/16 to 12/16 of the 200 pixels, which is columns 50 to 149; the columns
    // on either side must show the background.
    EXPECT_EQ(PixelAfterFrame(50, 50), Red) << "its left edge";
    EXPECT_EQ(PixelAfterFrame(149, 50), Red) << "its right edge";
    EXPECT_EQ(PixelAfterFrame(49, 50), test::Grey);
    EXPECT_EQ(PixelAfterFrame(150, 50), test::Grey);
}

TEST_F(PictureSizeTest, AnOpaqueCopyShowsThePictureItself) {
    SpriteRenderer& sprite = AddSprite("pictures/red.svg", {0.0f, 0.0f}, 2.0f);
    sprite.SetColor(Color::Hex(0x80ffff));
    // Red 255 times the tint's 0x80 gives 128, and the tint's full green and blue have nothing to
    // multiply. Any share of the grey background would lift those two above 0.
    EXPECT_EQ(PixelAfterFrame(100, 50), (test::Rgb{128, 0, 0})) << "tinted, not blended with the background";
    // The 40 pixel sprite covers columns 80 to 119, so 121 is just outside.
    EXPECT_EQ(PixelAfterFrame(100 + 21, 50), test::Grey) << "and nothing beyond its edge";
    sprite.SetPicture("pictures/ground.svg");
    // The sprite covers rows 30 to 69 with its solid half from row 50 down, so row 40 is clear and
    // row 60 is solid. The tint stays when the picture is changed.
    EXPECT_EQ(PixelAfterFrame(100, 50 - 10), test::Grey) << "its clear rows are left out";
    EXPECT_EQ(PixelAfterFrame(100, 50 + 10), (test::Rgb{128, 0, 0})) << "its solid rows are copied";
}

}  // namespace
}  // namespace cv
