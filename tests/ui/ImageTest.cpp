/*
 * Checks what an image draws by reading the fills, quads and triangles that a fake renderer
 * records. The fixture's image starts as Filled, and tests of another type switch it first. Each
 * test sets properties, calls Draw and compares the recorded geometry: plain colour arrives as
 * fills, a picture as quads and a radial fill as triangles. Tests that draw more than once rely on
 * every Draw starting with empty records.
 */
#include <cmath>

#include "UiTest.h"
#include "ui/Outline.h"
#include "ui/CanvasGroup.h"

namespace cv {
namespace {

using test::UiTest;

// Half the cross product of two edges; the absolute value makes the winding order irrelevant.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f; }

class ImageTest : public UiTest {
protected:
    ImageTest() { image.SetType(Image::Type::Filled); }
    float RadialArea() const {
        float area = 0.0f;
        // Vertices come in plain triples. Overlapping triangles are counted twice, so an overlap
        // shows up as too large an area.
        for (const auto& list : renderer.triangles)
            for (std::size_t i = 0; i + 2 < list.size(); i += 3)
                area += TriangleArea(list[i].position, list[i + 1].position, list[i + 2].position);
        return area;
    }

    // A 200x200 square centred on the screen: screen rect (860, 440, 200, 200).
    Image& image = *Panel("bar", {0, 0}, {200, 200}).GetComponent<Image>();
};

TEST_F(ImageTest, HorizontalFillShowsTheLeftPart) {
    for (float amount : {0.0f, 0.25f, 1.0f}) {
        SCOPED_TRACE(amount);
        image.SetFillAmount(amount);
        Draw();
        if (amount == 0.0f) {
            EXPECT_TRUE(renderer.fills.empty());
            continue;
        }
        ASSERT_EQ(renderer.fills.size(), 1u);
        EXPECT_FLOAT_EQ(renderer.fills[0].rect.x, 860.0f);
        // The left edge stays put and only the width follows the amount: 0.25 gives 50 pixels.
        EXPECT_FLOAT_EQ(renderer.fills[0].rect.w, 200.0f * amount);
    }
}

TEST_F(ImageTest, HorizontalFillCropsThePicture) {
    image.SetPicture("sprites/ui/bar_hp_fill.svg");
    image.SetFillAmount(0.3f);
    Draw();
    ASSERT_EQ(renderer.quads.size(), 1u);
    // The picture is cut, not squeezed: 0.3 of its width lands on 0.3 of the 200 pixels, which is
    // 60.
    EXPECT_FLOAT_EQ(renderer.quads[0].uv.w, 0.3f);
    EXPECT_FLOAT_EQ(renderer.quads[0].Bounds().w, 60.0f);
}

TEST_F(ImageTest, APictureIsRasterisedAtItsSizeOnScreen) {
    image.SetType(Image::Type::Simple);
    image.SetPicture("sprites/ui/bar_hp_fill.svg");
    Draw();
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].texture->Width(), 200) << "so it is copied unscaled";
}

TEST_F(ImageTest, RadialFillCoversItsShareClockwiseFromTheTop) {
    image.SetFillMethod(Image::FillMethod::Radial360);
    // In a square, 0.125 is 45 degrees and ends at a corner, 0.25 is 90 degrees and ends at the
    // middle of an edge, and 0.625 is the corner at 225 degrees.
    for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 1.0f}) {  // rays through corners and edge middles
        SCOPED_TRACE(amount);
        image.SetFillAmount(amount);
        Draw();
        EXPECT_NEAR(RadialArea(), 200.0f * 200.0f * amount, 1.0f);
    }
    // The area alone does not tell which quarter is filled, so the vertices pin down the start and
    // the direction.
    image.SetFillAmount(0.25f);
    Draw();
    for (const Vertex& v : renderer.triangles.at(0)) {
        EXPECT_GE(v.position.x, 960.0f - 1e-3f) << "a quarter lies right of the centre";
        EXPECT_LE(v.position.y, 540.0f + 1e-3f) << "and above it";
    }
}

TEST_F(ImageTest, SlicedPanelKeepsItsBorders) {
    image.SetType(Image::Type::Sliced);
    image.SetPicture("sprites/ui/panel.svg");  // the fake reports 64x32 pixels
    image.SetSliceBorder(8.0f);
    image.Owner().GetComponent<RectLayout>()->SetSizeDelta({400, 100});
    Draw();
    ASSERT_EQ(renderer.quads.size(), 9u);
    EXPECT_FLOAT_EQ(renderer.quads[0].Bounds().w, 8.0f) << "corner at its own size";
    EXPECT_FLOAT_EQ(renderer.quads[0].uv.w, 8.0f / 64.0f);
    EXPECT_FLOAT_EQ(renderer.quads[4].Bounds().w, 400.0f - 16.0f) << "centre stretches";
}

TEST_F(ImageTest, KeptProportionsFitThePictureInside) {
    image.SetType(Image::Type::Simple);
    image.SetPicture("sprites/ui/logo.svg");  // 2:1 in the fake
    image.SetKeepProportions(true);
    Draw();
    ASSERT_EQ(renderer.quads.size(), 1u);
    const RectF r = renderer.quads[0].Bounds();
    EXPECT_FLOAT_EQ(r.w, 200.0f);
    EXPECT_FLOAT_EQ(r.h, 100.0f);
    // The 100 spare pixels of height are split evenly: 440 + 50 = 490.
    EXPECT_FLOAT_EQ(r.y, 490.0f) << "centred";
}

TEST_F(ImageTest, GroupAlphaAndOutlineColourTheDraw) {
    image.SetType(Image::Type::Simple);
    image.SetColor(Color::Hex(0xff0000, 0.5f));
    canvasObject->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Outline& outline = image.Owner().AddComponent<Outline>();
    outline.SetEffectColor(Color::Hex(0x0000ff));
    outline.SetEffectDistance({2, -2});
    Draw();
    ASSERT_EQ(renderer.fills.size(), 5u) << "four outline copies, then the image";
    // The image's alpha 0.5 times the group's 0.5 gives 0.25. The opaque outline colour ends at
    // 0.25 too, so it takes on both factors.
    EXPECT_EQ(renderer.fills[4].color, Color::Hex(0xff0000, 0.25f));
    EXPECT_EQ(renderer.fills[0].color, Color::Hex(0x0000ff, 0.25f));
    EXPECT_FLOAT_EQ(renderer.fills[0].rect.x, 862.0f);
    EXPECT_FLOAT_EQ(renderer.fills[0].rect.y, 442.0f) << "y -2 is down the screen";
    outline.SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer.fills.size(), 1u);
}

}  // namespace
}  // namespace cv
