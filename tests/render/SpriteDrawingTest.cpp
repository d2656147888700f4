/*
 * Draws sprites through the real renderer of a headless window and judges them by the pixels that
 * come out. Most tests place sprites with AddSprite, then let PixelAfterFrame draw a frame, save
 * it and read one pixel back, which is compared with the sprite's colour or the Grey background.
 * Tests of pictures that cannot be loaded also count the lines in `errors`, which the engine
 * fixture fills from the log. The last test leaves sprites out and asks the renderer's picture
 * cache directly.
 */
#include "render/SpriteRenderer.h"

#include "RenderTest.h"
#include "support/HostileFiles.h"

namespace cv {
namespace {

using test::Blue;
using test::Grey;
using test::Red;
using test::RenderTest;
using test::Rgb;

// The picture's path doubles as the object's name. The engine keeps the object; the returned
// component lets a test change flips, colour or, through Owner(), the transform before the next
// frame.
SpriteRenderer& AddSprite(Engine& engine, const std::string& picture, Vec2 at, int order = 0) {
    SceneObject& o = engine.CreateObject(picture);
    o.GetTransform().SetPosition(at);
    SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>(picture);
    sprite.SetSortingOrder(order);
    return sprite;
}

// Camera and sprite share a position away from the origin, so a renderer that ignored the camera
// would miss the centre. At 20 pixels per unit the sprite covers x 90 to 110, which leaves 111
// just outside.
TEST_F(RenderTest, SpriteAtTheCameraCentreCoversTheCentrePixel) {
    camera->GetTransform().SetPosition({3.0f, -2.0f});
    AddSprite(engine, "pictures/red.svg", {3.0f, -2.0f});
    EXPECT_EQ(PixelAfterFrame(100, 50), Red);
    EXPECT_EQ(PixelAfterFrame(5, 5), Grey) << "only one unit square is covered";
    EXPECT_EQ(PixelAfterFrame(100 + 11, 50), Grey) << "a 1x1 sprite is 20 pixels wide here";
}

TEST_F(RenderTest, SpriteFollowsScaleAndTint) {
    SpriteRenderer& sprite = AddSprite(engine, "pictures/white.svg", {0.0f, 0.0f});
    sprite.Owner().GetTransform().SetLocalScale({3.0f, 1.0f});
    sprite.SetColor(Color::Hex(0x00ff00));
    // Three units wide is 60 pixels, x 70 to 130. Unscaled, the sprite would end at 110, so 125 is
    // green only if both the scale and the tint took effect.
    EXPECT_EQ(PixelAfterFrame(100 + 25, 50), (Rgb{0, 255, 0}));
    sprite.SetColor(Color::White().WithAlpha(0.5f));
    const Rgb half = PixelAfterFrame(100, 50);
    // (255 + 51) / 2 is 153; the tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(half.r, (255 + 51) / 2, 2) << "half alpha blends halfway to the background";
}

// `expected` is the colour left on top where a red and a blue sprite overlap completely.
struct OverlapCase {
    int redOrder;
    int blueOrder;
    bool redCreatedFirst;
    Rgb expected;
};

class SortingOrderTest : public RenderTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SortingOrderTest, HigherOrderOrLaterCreationDrawsOnTop) {
    const OverlapCase c = GetParam();
    if (c.redCreatedFirst) {
        AddSprite(engine, "pictures/red.svg", {}, c.redOrder);
        AddSprite(engine, "pictures/blue.svg", {}, c.blueOrder);
    } else {
        AddSprite(engine, "pictures/blue.svg", {}, c.blueOrder);
        AddSprite(engine, "pictures/red.svg", {}, c.redOrder);
    }
    EXPECT_EQ(PixelAfterFrame(100, 50), c.expected);
}

// In the first and third cases the sprite created first has the higher order and must still win.
// The last two tie at 2, so creation alone decides.
INSTANTIATE_TEST_SUITE_P(Overlap, SortingOrderTest,
                         ::testing::Values(OverlapCase{1, 0, true, Red}, OverlapCase{0, 1, true, Blue},
                                           OverlapCase{-5, 3, false, Blue}, OverlapCase{2, 2, true, Blue},
                                           OverlapCase{2, 2, false, Red}));

// `left` is the colour expected in the left half; the test takes the other colour for the right.
struct MirrorCase {
    bool flipX;
    bool flipY;
    float degrees;
    Rgb left;
};

class MirrorTest : public RenderTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorTest, LeftEdgeShowsTheExpectedHalf) {
    const MirrorCase c = GetParam();
    SpriteRenderer& sprite = AddSprite(engine, "pictures/red_blue.svg", {});
    sprite.SetFlipX(c.flipX);
    sprite.SetFlipY(c.flipY);
    sprite.Owner().GetTransform().SetRotation(Quat::FromDegrees(c.degrees));
    // The sprite spans x 90 to 110, so 95 and 105 lie in the middle of its halves, clear of the
    // seam and the edges.
    EXPECT_EQ(PixelAfterFrame(100 - 5, 50), c.left);
    EXPECT_EQ(PixelAfterFrame(100 + 5, 50), c.left == Red ? Blue : Red);
}

// Turned quads go through the triangle path, upright ones through the plain copy: both must agree.
INSTANTIATE_TEST_SUITE_P(FlipAndTurn, MirrorTest,
                         ::testing::Values(MirrorCase{false, false, 0.0f, Red}, MirrorCase{true, false, 0.0f, Blue},
                                           MirrorCase{false, true, 0.0f, Red}, MirrorCase{false, false, 180.0f, Blue},
                                           MirrorCase{true, false, 180.0f, Red}));

TEST_F(RenderTest, MissingPictureIsReportedOnceAndDrawsNothing) {
    AddSprite(engine, "pictures/nowhere.svg", {});
    EXPECT_EQ(PixelAfterFrame(100, 50), Grey);
    // Half height 1 makes a unit 50 pixels instead of 20.
    camera->SetOrthographicSize(1.0f);  // a new size asks the cache again
    EXPECT_EQ(PixelAfterFrame(100, 50), Grey);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("pictures/nowhere.svg"), std::string::npos);
}

TEST_F(RenderTest, APictureThatIsNotARegularFileIsReportedOnceAndDrawsNothingLikeAMissingOne) {
    int made = 0;
    for (const test::Hostile kind : test::AllHostile()) {
        for (const char* extension : {".svg", ".png"}) {
            // Each case under a name of its own: a picture that failed is not tried again.
            const std::string picture = "pictures/hostile" + std::to_string(made++) + extension;
            SCOPED_TRACE(std::string(test::HostileName(kind)) + " as " + picture);
            if (!test::MakeHostile(data_.Path() / picture, kind, std::uintmax_t{1} << 30)) {
                GTEST_LOG_(INFO) << "cannot make a " << test::HostileName(kind) << " here; case skipped";
                continue;
            }
            // The count below must cover this picture alone, not those before it.
            errors.clear();
            SceneObject& o = engine.CreateObject("hostile");
            o.AddComponent<SpriteRenderer>(picture, Vec2{2.0f, 2.0f});
            EXPECT_EQ(PixelAfterFrame(100, 50), Grey) << "no hang, no abort: nothing is drawn";
            o.GetTransform().SetLocalScale({2.0f, 2.0f});  // a new size asks the caches again
            EXPECT_EQ(PixelAfterFrame(100, 50), Grey);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(picture), std::string::npos) << errors[0];
            engine.Destroy(o);
            Step();
        }
    }
}

TEST_F(RenderTest, OnlySpritesInViewAreDrawnAndDisabledOnesNotAtAll) {
    // The view spans x -5..5, y -2.5..2.5.
    for (int x = -20; x <= 20; ++x) AddSprite(engine, "pictures/red.svg", {static_cast<float>(x), 0.0f});
    // Order 10 would put blue over the red sprite at the origin, and raise the count to 12, if
    // inactive objects were drawn.
    SpriteRenderer& hidden = AddSprite(engine, "pictures/blue.svg", {0.0f, 0.0f}, 10);
    hidden.Owner().SetActive(false);
    EXPECT_EQ(PixelAfterFrame(100, 50), Red);
    EXPECT_EQ(system.DrawnLastFrame(), 11) << "x = -5..5, the outer two only half in view";
}

TEST_F(RenderTest, PictureCacheSharesTexturesWithinASizeBucket) {
    Renderer& renderer = window->GetRenderer();
    const auto a = renderer.Picture("pictures/red.svg", 60, 60);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(renderer.Picture("pictures/red.svg", 60, 60), a);
    EXPECT_EQ(renderer.Picture("pictures/red.svg", 62, 62), a) << "a little zoom reuses the texture";
    EXPECT_GE(a->Width(), 60);
    const auto big = renderer.Picture("pictures/red.svg", 300, 300);
    EXPECT_NE(big, a);
    EXPECT_GE(big->Width(), 300);
    EXPECT_NE(renderer.Picture("pictures/blue.svg", 60, 60), a);
}

}  // namespace
}  // namespace cv
