/*
 * Draws text labels through a recording renderer and checks the result at three depths: counters
 * for renders and textures, the rectangle of the drawn quad, and the texture's own pixels. The
 * label tests share one fixture holding a single 600 by 200 label at size 40 on a 1920x1080
 * canvas. Setters show no effect in the recorded quads until Draw runs, and each Draw replaces the
 * previous record, so a test sets properties, draws, then reads the last quad. The fitting cases
 * reuse that fixture with a table of texts and boxes, while font coverage and the minimum size are
 * checked without drawing.
 */
#include <functional>

#include "UiTest.h"
#include "ui/FontChain.h"
#include "ui/FontLibrary.h"
#include "ui/CanvasGroup.h"
#include "ui/Outline.h"
#include "ui/Text.h"
#include "ui/Utf8.h"

namespace cv {
namespace {

using test::FakeTexture;
using test::UiTest;

TEST_F(UiTest, FontChainProvidesEveryCharacterOfTheGamesLanguages) {
    const char* lines[] = {"Cindervault", "Сокровища недр", "Schätze der Tiefe", "Djupets skatter",
                           "Derinliklerin hazineleri", "地底の宝物", "깊은 곳의 보물", "额外燃料 优质材料 高效处理"};
    for (const FontAsset& font : {FontAsset::DejaVuSans(), FontAsset::DejaVuSansBold()}) {
        const FontChain chain(font, FontLibrary::Shared());
        for (const char* line : lines) EXPECT_TRUE(chain.Covers(utf8::Decode(line))) << font.file << ": " << line;
    }
    // FontFor gives an index into Fonts(), where 0 is the font the chain was built with, so a
    // non-zero index means a fallback supplies the glyph.
    const FontChain latinOnly(FontAsset::DejaVuSans(), FontLibrary::Shared());
    EXPECT_EQ(latinOnly.FontFor(U'Щ', 20), 0) << "DejaVu has Cyrillic";
    EXPECT_EQ(latinOnly.Fonts()[latinOnly.FontFor(U'宝', 20)], FontAsset::NotoSansCJK()) << "CJK falls back";
    // The first three characters are covered, so the false comes from the last one alone: U+10FFFD
    // is a private-use code point. One missing glyph is enough to fail the whole string.
    EXPECT_FALSE(latinOnly.Covers(U"ok \U0010FFFD")) << "a glyph no font has is reported";
}

class TextTest : public UiTest {
protected:
    TextTest() {
        text.SetText("Cindervault");
        text.SetFontSize(40);
    }
    // Needs a Draw that produced at least one quad, since back() on an empty list is undefined.
    // The cast is unchecked and relies on the fixture's renderer being the fake one.
    const FakeTexture& LastTexture() const { return static_cast<const FakeTexture&>(*renderer.quads.back().texture); }

    // Initialised after the UiTest base has built the canvas and before the constructor body runs,
    // which is why that body can already use it.
    Text& text = Element("label", {0, 0}, {600, 200}).AddComponent<Text>();
};

TEST_F(TextTest, RendersAgainOnlyWhenWhatItShowsChanges) {
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool rendersAgain;
    };
    // The rows run in order on one label and their effects add up. "same text again" therefore has
    // to come before "text", while the label still holds the fixture's string.
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"alpha", [this] { text.SetAlpha(0.3f); }, false},
        {"position", [this] { text.GetComponent<RectLayout>()->SetAnchoredPosition({50, 50}); }, false},
        {"group fade", [this] { canvasObject->AddComponent<CanvasGroup>().SetAlpha(0.5f); }, false},
        {"same text again", [this] { text.SetText("Cindervault"); }, false},
        {"text", [this] { text.SetText("Сокровища недр"); }, true},
        {"colour", [this] { text.SetColor(Color::Hex(0xffc94a, 0.3f)); }, true},
        {"font", [this] { text.SetFont(FontAsset::DejaVuSansBold()); }, true},
        {"size", [this] { text.SetFontSize(30); }, true},
        {"wrapping width", [this] { text.GetComponent<RectLayout>()->SetSizeDelta({500, 200}); }, true},
        {"screen height", [this] { SetScreen({1280, 720}); }, true},
    };
    // Takes the first rendering out of the count; without it the "nothing" row would see one
    // render.
    Draw();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const uint64_t before = text.RenderCount();
        const int texturesBefore = renderer.texturesMade;
        c.apply();
        Draw();
        // The second draw shows that a change is rendered once and then reused: a label rendering
        // on every frame would count 2 here.
        Draw();
        EXPECT_EQ(text.RenderCount() - before, c.rendersAgain ? 1u : 0u);
        EXPECT_EQ(renderer.texturesMade - texturesBefore, c.rendersAgain ? 1 : 0);
        ASSERT_EQ(renderer.quads.size(), 1u);
    }
}

TEST_F(TextTest, LongTextWrapsInsideItsWidth) {
    text.SetText("Derinliklerin hazineleri Derinliklerin hazineleri Derinliklerin hazineleri");
    Draw();
    const RectF wrapped = renderer.quads.back().Bounds();
    EXPECT_LE(wrapped.w, 600.0f);
    text.SetWrap(false);
    text.GetComponent<RectLayout>()->SetSizeDelta({1900, 200});  // room for it on one line
    Draw();
    const RectF oneLine = renderer.quads.back().Bounds();
    EXPECT_GT(oneLine.w, 600.0f);
    // Two lines would be about 2 times the height of one and three about 3 times, so 2.5 tells
    // them apart without demanding an exact multiple.
    EXPECT_GE(wrapped.h, 2.5f * oneLine.h) << "three lines";
    // The narrow box must come back first: 24 full-width characters at 40 pixels take about 960,
    // which would fit on one line in 1900.
    text.GetComponent<RectLayout>()->SetSizeDelta({600, 200});

    text.SetWrap(true);
    text.SetText("额外燃料优质材料高效处理额外燃料优质材料高效处理");  // no spaces to break at
    Draw();
    EXPECT_LE(renderer.quads.back().Bounds().w, 600.0f);
    EXPECT_GT(renderer.quads.back().Bounds().h, oneLine.h);
}

TEST_F(TextTest, AlignmentPlacesTheTextureInTheRectangle) {
    // The rectangle is (660, 440, 600, 200).
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        bool atLeft, atTop, atRight, atBottom;
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, true, true, false, false},
        {HorizontalAlign::Right, VerticalAlign::Bottom, false, false, true, true},
        {HorizontalAlign::Center, VerticalAlign::Middle, false, false, false, false},
    };
    for (const Case& c : cases) {
        text.SetAlignment(c.h, c.v);
        Draw();
        const RectF r = renderer.quads.back().Bounds();
        // Comparing booleans also checks the edges that must not be touched: the left-aligned case
        // fails if its texture reaches 1260 too, so the texture has to be narrower than the
        // rectangle.
        EXPECT_EQ(r.x == 660.0f, c.atLeft);
        EXPECT_EQ(r.y == 440.0f, c.atTop);
        EXPECT_EQ(std::abs(r.x + r.w - 1260.0f) < 1.0f, c.atRight);
        EXPECT_EQ(std::abs(r.y + r.h - 640.0f) < 1.0f, c.atBottom);
        if (!c.atLeft && !c.atRight) {
            EXPECT_NEAR(r.x + r.w * 0.5f, 960.0f, 1.0f);
        }
    }
}

/// Which pure colours appear among the opaque pixels of a texture.
struct Inks {
    bool red = false;
    bool blue = false;
    bool white = false;
};
Inks InksOf(const FakeTexture& t) {
    Inks inks;
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            const auto p = t.Pixel(x, y);
            // Leaves out the blended edges of glyphs. An ink once found stays set, and a pixel
            // such as opaque black sets none of the three.
            if (p[3] < 250) continue;
            inks.red |= p[0] > 200 && p[1] < 50 && p[2] < 50;
            inks.blue |= p[2] > 200 && p[0] < 50 && p[1] < 50;
            inks.white |= p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    }
    return inks;
}

TEST_F(TextTest, ColourTagsAndFallbackGlyphsReachThePixels) {
    text.SetColor(Color::Hex(0x0000ff));
    text.SetText("<color=red>地底の宝物</color> Tiefe");
    Draw();
    const Inks inks = InksOf(LastTexture());
    EXPECT_TRUE(inks.red) << "CJK glyphs from the fallback font, in the tag's colour";
    EXPECT_TRUE(inks.blue) << "the rest in the label's colour";

    text.Owner().AddComponent<Outline>();
    Draw();
    // Four outline copies and the label itself. The copies come first so that the label lies on
    // top, which makes quad 0 a copy; its texture is white and the black comes from the tint.
    ASSERT_EQ(renderer.quads.size(), 5u);
    const Inks silhouette = InksOf(static_cast<const FakeTexture&>(*renderer.quads[0].texture));
    EXPECT_TRUE(silhouette.white && !silhouette.red && !silhouette.blue) << "outline copies are one colour";
    EXPECT_EQ(renderer.quads[0].tint, (Color{0, 0, 0, 0.5f}));
}


namespace fit {

struct FitCase {
    const char* why;
    const char* text;
    Vec2 box;
    bool wrap;
    int lowest, highest;  // the drawn em height, screen pixels (the minimum at 1080 is 30)
    int lines;            // 0: more than one
};

class TextFitTest : public TextTest, public ::testing::WithParamInterface<FitCase> {};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FitCase.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.why; }

// The 260-wide cases show the order. The single word fits at 36 to 39, so it shrinks and stays
// whole; the doubled word would need about half that, below the minimum of 30, so it stays at 30
// and is broken over several lines.
TEST_P(TextFitTest, ShrinksBeforeItCutsAWord) {
    const FitCase& c = GetParam();
    text.SetText(c.text);
    text.SetWrap(c.wrap);
    text.GetComponent<RectLayout>()->SetSizeDelta(c.box);
    Draw();
    const Text::Drawn& drawn = text.LastDrawn();
    EXPECT_GE(drawn.pixelSize, c.lowest);
    EXPECT_LE(drawn.pixelSize, c.highest);
    if (c.lines > 0) {
        EXPECT_EQ(drawn.lines.size(), static_cast<std::size_t>(c.lines));
    } else {
        EXPECT_GT(drawn.lines.size(), 1u);
    }
    EXPECT_LE(renderer.quads.back().Bounds().w, c.box.x) << "inside its box";
}

// Test names may hold only letters, digits and underscores, so the cases are numbered and the
// sentence in why appears through PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitTest,
    ::testing::Values(
        FitCase{"a text that fits is left as it is", "Land", {600, 200}, false, 40, 40, 1},
        FitCase{"a word too wide shrinks whole, as little as it must", "Перезарядка", {260, 200}, true, 36, 39, 1},
        FitCase{"a label on one line shrinks too", "Перезарядка", {260, 200}, false, 36, 39, 1},
        FitCase{"a word too wide at the minimum is cut, at the minimum", "Перезарядкаперезарядка", {260, 200}, true, 30, 30, 0},
        FitCase{"a label on one line wraps at its spaces once it is at the minimum",
                "Main menu Main menu Main menu Main menu", {400, 200}, false, 30, 30, 0},
        FitCase{"a wrapped text too tall for its box shrinks", "Derinliklerin hazineleri Derinliklerin hazineleri",
                {600, 80}, true, 31, 39, 0},
        FitCase{"a Korean sentence wraps only at its spaces", "자원을 변환할 때마다 50% 확률로 1개를 더 얻습니다.",
                {300, 400}, true, 40, 40, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// 480 / 36 is about 13, so the floor of 16 applies; 720 and 1080 divide evenly into 20 and 30;
// 1536 / 36 is 42.67 and gives 43, so the fraction is not simply dropped.
TEST(TextMinimumTest, IsSixteenPixelsOrAThirtySixthOfTheScreen) {
    EXPECT_EQ(Text::MinimumPixelSize(480), 16);
    EXPECT_EQ(Text::MinimumPixelSize(720), 20);
    EXPECT_EQ(Text::MinimumPixelSize(1080), 30);
    EXPECT_EQ(Text::MinimumPixelSize(1536), 43);
}

}  // namespace fit

}  // namespace
}  // namespace cv
