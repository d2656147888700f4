/*
 * Checks where elements land on the screen and in which order they draw. Layout values are in
 * units of a 1080-high reference with y up, while screen rects are in pixels with y down from the
 * top left, so each expected rect is the layout flipped and scaled by screen height / 1080. The
 * tests build elements under the fixture's canvas, set anchors, pivots or scale, and read
 * ScreenRect or the recorded fills.
 */
#include "UiTest.h"

namespace cv {
namespace {

using test::UiTest;

// The tolerance leaves room for expected values written with three decimals.
void ExpectRect(const RectF& actual, const RectF& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

/// A corner panel, a bar stretched along the bottom and a button inside the panel, on screens of
/// different shapes: the panel stays in its corner and everything scales with the height.
TEST_F(UiTest, AnchorsKeepElementsAtTheEdgesOnEveryScreenShape) {
    SceneObject& corner = engine.CreateObject("corner", canvasObject);
    RectLayout& cornerLayout = corner.AddComponent<RectLayout>();
    // With anchors and pivot all at the top right, the position is the gap to that corner: x =
    // 1920 - 20 - 300 = 1600 and y = 20.
    cornerLayout.SetAnchors({1, 1}, {1, 1});
    cornerLayout.SetPivot({1, 1});
    cornerLayout.SetSizeDelta({300, 100});
    cornerLayout.SetAnchoredPosition({-20, -20});

    SceneObject& bar = engine.CreateObject("bar", canvasObject);
    RectLayout& barLayout = bar.AddComponent<RectLayout>();
    // The anchors span the parent's width, so the size delta is added to it: 1920 - 40 = 1880. The
    // height has no span and is just 50.
    barLayout.SetAnchors({0, 0}, {1, 0});
    barLayout.SetPivot({0.5f, 0});
    barLayout.SetSizeDelta({-40, 50});
    barLayout.SetAnchoredPosition({0, 10});

    SceneObject& inner = Element("inner", {0, 0}, {100, 50}, &corner);
    // Bottom left of the panel: its lower edge is at 20 + 100 = 120, so a 50-high button starts at
    // y 70.
    inner.GetComponent<RectLayout>()->SetAnchors({0, 0}, {0, 0});
    inner.GetComponent<RectLayout>()->SetPivot({0, 0});

    struct Case {
        Vec2 screen;
        RectF corner, bar, inner;
    };
    // At 2400x1080 the scale stays 1 and only the extra width counts: 2400 - 320 = 2080. At
    // 960x720 the scale is 2/3, so the canvas is 1440 units wide and the bar is 1400 * 2/3 =
    // 933.333 pixels.
    const Case cases[] = {
        {{1920, 1080}, {1600, 20, 300, 100}, {20, 1020, 1880, 50}, {1600, 70, 100, 50}},
        {{2400, 1080}, {2080, 20, 300, 100}, {20, 1020, 2360, 50}, {2080, 70, 100, 50}},
        {{960, 720}, {960 - 213.333f, 13.333f, 200, 66.667f}, {13.333f, 680, 933.333f, 33.333f},
         {960 - 213.333f, 46.667f, 66.667f, 33.333f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        SetScreen(c.screen);
        ExpectRect(cornerLayout.ScreenRect(), c.corner);
        ExpectRect(barLayout.ScreenRect(), c.bar);
        ExpectRect(inner.GetComponent<RectLayout>()->ScreenRect(), c.inner);
    }
}

TEST_F(UiTest, ScaleShrinksAnElementAndItsChildrenAboutItsPivot) {
    SceneObject& panel = Element("panel", {0, 0}, {400, 200});
    SceneObject& child = Element("child", {100, 0}, {100, 100}, &panel);
    panel.GetTransform().SetLocalScale({0.5f, 0.5f});
    ExpectRect(panel.GetComponent<RectLayout>()->ScreenRect(), {860, 490, 200, 100});
    // The child's offset shrinks with its size: its centre is at 960 + 100 * 0.5 = 1010, and half
    // of its 50 pixels to the left gives 985.
    ExpectRect(child.GetComponent<RectLayout>()->ScreenRect(), {985, 515, 50, 50});
}

TEST_F(UiTest, ElementOutsideACanvasHasNoScreenRect) {
    SceneObject& loose = engine.CreateObject("loose");
    const RectF r = loose.AddComponent<RectLayout>().ScreenRect();
    EXPECT_EQ(r.w, 0.0f);
    EXPECT_FALSE(r.Contains({0, 0}));
}

TEST_F(UiTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnes) {
    SceneObject& parent = Panel("parent", {0, 0}, {400, 400});
    Panel("child", {0, 0}, {100, 100}, &parent).GetComponent<Image>()->SetColor(Color::Hex(0xff0000));
    Panel("sibling", {0, 0}, {50, 50}).GetComponent<Image>()->SetColor(Color::Hex(0x0000ff));
    Draw();
    // The order is depth first: the parent, its child, then the sibling. The parent is told by its
    // width, the others by their colours.
    ASSERT_EQ(renderer.fills.size(), 3u);
    EXPECT_EQ(renderer.fills[0].rect.w, 400.0f);
    EXPECT_EQ(renderer.fills[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(renderer.fills[2].color, Color::Hex(0x0000ff));
}

}  // namespace
}  // namespace cv
