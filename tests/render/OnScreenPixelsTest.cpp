#include <vector>

#include "render/SdlRenderer.h"

#include "RenderTest.h"

namespace cv {
namespace {

/// Over bands of colour (white shows a sum held at full), drawn on the screen, where software works
/// on the screen's own pixels, and into a picture of the screen's size, where SDL draws.
class OnScreenPixelsTest : public test::RenderTest {
protected:
    template <class Draw>
    std::vector<test::Rgb> Drawn(Texture* target, Draw draw) {
        Renderer& renderer = window->GetRenderer();
        renderer.SetRenderTarget(target);
        const Color bands[] = {Color::White(), Color::Hex(0x804020), Color::Hex(0x10f0a0), Color::Black()};
        for (int i = 0; i < 4; ++i) renderer.FillRect({i * 50.0f, 0, 50, 100}, bands[i], BlendMode::Alpha);
        draw(renderer);
        std::vector<test::Rgb> pixels = Screenshot();
        renderer.SetRenderTarget(nullptr);
        return pixels;
    }

    std::vector<test::Rgb> Screenshot() {
        const std::filesystem::path file = data_.Path() / "drawn.png";
        EXPECT_TRUE(window->GetRenderer().SaveScreenshot(file));
        return test::ReadPixels(file);
    }

    /// 256 x 64: red, green and blue rising along x, alpha along y; the lower half and the outer 16
    /// columns clear.
    std::shared_ptr<Texture> Picture() {
        std::vector<uint8_t> rgba(256 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x) {
                uint8_t* p = &rgba[static_cast<std::size_t>((y * 256 + x) * 4)];
                p[0] = static_cast<uint8_t>(x);
                p[1] = static_cast<uint8_t>(255 - x);
                p[2] = static_cast<uint8_t>(x * 7);
                p[3] = y < 32 && x >= 16 && x < 240 ? static_cast<uint8_t>(y * 8 + 7) : 0;
            }
        return window->GetRenderer().TextureFromPixels(256, 64, rgba.data(), 256 * 4);
    }

    std::shared_ptr<Texture> picture = Picture();
};

// A picture with every alpha and colour, tinted, half clear, hanging over the top left corner.
TEST_F(OnScreenPixelsTest, AdditiveCopyMatchesSdls) {
    auto& renderer = static_cast<SdlRenderer&>(window->GetRenderer());
    const std::shared_ptr<Texture> target = renderer.CreateRenderTarget(200, 100);
    ASSERT_TRUE(picture && target);
    const auto add = [&](Renderer& r) {
        const Vec2 corners[4] = {{-60, -10}, {196, -10}, {196, 54}, {-60, 54}};
        r.DrawQuad(*picture, corners, {0, 0, 1, 1}, Color{0.9f, 0.5f, 1.0f, 0.7f}, BlendMode::Additive);
    };
    const long before = renderer.Stats().onScreenCopies;
    const std::vector<test::Rgb> onScreen = Drawn(nullptr, add);
    EXPECT_EQ(renderer.Stats().onScreenCopies, before + 1);
    EXPECT_EQ(onScreen, Drawn(target.get(), add));
    EXPECT_EQ(renderer.Stats().onScreenCopies, before + 1) << "into a picture SDL copies";
}

// Untinted (SDL's own per-pixel blend), tinted and faded (its modulating one), and opaque, each over
// the left edge with the picture's clear columns on the screen.
TEST_F(OnScreenPixelsTest, CopiesMatchSdls) {
    auto& renderer = static_cast<SdlRenderer&>(window->GetRenderer());
    const std::shared_ptr<Texture> target = renderer.CreateRenderTarget(200, 100);
    ASSERT_TRUE(picture && target);
    std::vector<uint8_t> rgba(256 * 64 * 4, 0xff);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        if (i % 4 != 3) rgba[i] = static_cast<uint8_t>(i * 13 / 7);
    const std::shared_ptr<Texture> opaque = renderer.TextureFromPixels(256, 64, rgba.data(), 256 * 4);
    ASSERT_TRUE(opaque);
    struct Case {
        const char* name;
        const Texture* texture;
        Color tint;
        BlendMode blend;
    };
    const Case cases[] = {{"blend", picture.get(), Color::White(), BlendMode::Alpha},
                          {"tinted blend", picture.get(), Color{0.9f, 0.5f, 0.2f, 1.0f}, BlendMode::Alpha},
                          {"faded blend", picture.get(), Color{1.0f, 1.0f, 1.0f, 0.6f}, BlendMode::Alpha},
                          {"opaque", opaque.get(), Color::White(), BlendMode::Alpha}};
    for (const Case& c : cases) {
        const auto copy = [&](Renderer& r) {
            const Vec2 corners[4] = {{-8, 20}, {248, 20}, {248, 84}, {-8, 84}};
            r.DrawQuad(*c.texture, corners, {0, 0, 1, 1}, c.tint, c.blend);
        };
        const long before = renderer.Stats().onScreenCopies;
        const std::vector<test::Rgb> onScreen = Drawn(nullptr, copy);
        EXPECT_EQ(renderer.Stats().onScreenCopies, before + 1) << c.name;
        EXPECT_EQ(onScreen, Drawn(target.get(), copy)) << c.name;
    }
}

// Scaled copies (a panel's stretched slices): SDL's filtered stretch, then its blend. The first
// frame stretches for itself, the second keeps its stretch, the third draws from the kept one.
TEST_F(OnScreenPixelsTest, ScaledCopiesMatchSdlsFrameAfterFrame) {
    auto& renderer = static_cast<SdlRenderer&>(window->GetRenderer());
    const std::shared_ptr<Texture> target = renderer.CreateRenderTarget(200, 100);
    ASSERT_TRUE(picture && target);
    struct Case {
        const char* name;
        Color tint;
        BlendMode blend;
    };
    const Case cases[] = {{"blend", Color::White(), BlendMode::Alpha},
                          {"tinted blend", Color{0.9f, 0.5f, 0.2f, 0.8f}, BlendMode::Alpha},
                          {"additive", Color{1.0f, 0.7f, 0.4f, 0.6f}, BlendMode::Additive}};
    for (const Case& c : cases) {
        const auto copy = [&](Renderer& r) {
            const Vec2 corners[4] = {{10, 12}, {187, 12}, {187, 95}, {10, 95}};
            r.DrawQuad(*picture, corners, {0.05f, 0.1f, 0.8f, 0.5f}, c.tint, c.blend);
        };
        const std::vector<test::Rgb> bySdl = Drawn(target.get(), copy);
        for (int frame = 0; frame < 3; ++frame) {
            const long before = renderer.Stats().onScreenCopies;
            EXPECT_EQ(Drawn(nullptr, copy), bySdl) << c.name << ", frame " << frame;
            EXPECT_EQ(renderer.Stats().onScreenCopies, before + 1) << c.name;
            renderer.Present();
        }
    }
}

// The light map's way: a small picture drawn into, then stretched four times over part of the
// screen and multiplied in, with bilinear filtering that holds its edge pixels.
TEST_F(OnScreenPixelsTest, StretchedMultiplyMatchesSdls) {
    auto& renderer = static_cast<SdlRenderer&>(window->GetRenderer());
    const std::shared_ptr<Texture> target = renderer.CreateRenderTarget(200, 100);
    const std::shared_ptr<Texture> light = renderer.CreateRenderTarget(50, 25);
    ASSERT_TRUE(picture && target && light);
    renderer.SetRenderTarget(light.get());
    renderer.Clear(Color::Hex(0x303850));
    const Vec2 spot[4] = {{2, 2}, {52, 2}, {52, 32}, {2, 32}};
    renderer.DrawQuad(*picture, spot, {0, 0, 1, 1}, Color::White(), BlendMode::Additive);
    renderer.SetRenderTarget(nullptr);
    const auto multiply = [&](Renderer& r) {
        const Vec2 corners[4] = {{20, 8}, {180, 8}, {180, 88}, {20, 88}};
        r.DrawQuad(*light, corners, {0.1f, 0.16f, 0.8f, 0.8f}, Color::White(), BlendMode::Multiply);
    };
    const long before = renderer.Stats().onScreenCopies;
    const std::vector<test::Rgb> onScreen = Drawn(nullptr, multiply);
    EXPECT_EQ(renderer.Stats().onScreenCopies, before + 1);
    EXPECT_EQ(onScreen, Drawn(target.get(), multiply));
}

// The screen's clear waits for the first draw, and is left out only when an opaque picture covers
// every pixel.
TEST_F(OnScreenPixelsTest, AClearIsLeftOutOnlyUnderAPictureCoveringTheScreen) {
    auto& renderer = static_cast<SdlRenderer&>(window->GetRenderer());
    const std::vector<uint8_t> rgba(210 * 110 * 4, 0xff);  // opaque white, a little larger than the screen
    const std::shared_ptr<Texture> white = renderer.TextureFromPixels(210, 110, rgba.data(), 210 * 4);
    ASSERT_TRUE(white);
    struct Case {
        const char* name;
        float left;  // of the white picture, whose right and bottom edges lie past the screen's
        float top;
        bool skipped;
    };
    const Case cases[] = {{"covering", -5, -5, true}, {"one column short", 1, -5, false}, {"one row short", -5, 1, false}};
    for (const Case& c : cases) {
        const long before = renderer.Stats().skippedClears;
        renderer.Clear(Color::Hex(0xff0000));
        const Vec2 corners[4] = {{c.left, c.top}, {c.left + 210, c.top}, {c.left + 210, c.top + 110}, {c.left, c.top + 110}};
        renderer.DrawQuad(*white, corners, {0, 0, 1, 1}, Color::White(), BlendMode::Alpha);
        EXPECT_EQ(renderer.Stats().skippedClears - before, c.skipped ? 1 : 0) << c.name;
        const std::vector<test::Rgb> pixels = Screenshot();
        EXPECT_EQ(pixels.front(), c.skipped ? (test::Rgb{255, 255, 255}) : (test::Rgb{255, 0, 0})) << c.name;
        EXPECT_EQ(pixels.back(), (test::Rgb{255, 255, 255})) << c.name;
    }
    renderer.Clear(Color::Hex(0x00ff00));
    renderer.FillRect({0, 0, 10, 10}, Color::Hex(0x0000ff), BlendMode::Alpha);
    const std::vector<test::Rgb> filled = Screenshot();
    EXPECT_EQ(filled.front(), (test::Rgb{0, 0, 255})) << "a smaller draw after a clear";
    EXPECT_EQ(filled[50 * 200 + 100], (test::Rgb{0, 255, 0})) << "the clear around it";
}

// Split pixels at the edges, hanging over the bottom.
TEST_F(OnScreenPixelsTest, MultiplyingFillMatchesSdls) {
    auto& renderer = static_cast<SdlRenderer&>(window->GetRenderer());
    const std::shared_ptr<Texture> target = renderer.CreateRenderTarget(200, 100);
    ASSERT_TRUE(target);
    const auto multiply = [](Renderer& r) {
        r.FillRect({10.7f, 5.2f, 150.6f, 200.0f}, Color::Hex(0x40a0e0), BlendMode::Multiply);
    };
    const long before = renderer.Stats().onScreenFills;
    const std::vector<test::Rgb> onScreen = Drawn(nullptr, multiply);
    EXPECT_EQ(renderer.Stats().onScreenFills, before + 1);
    EXPECT_EQ(onScreen, Drawn(target.get(), multiply));
    EXPECT_EQ(renderer.Stats().onScreenFills, before + 1) << "into a picture SDL fills";
}

}  // namespace
}  // namespace cv
