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
