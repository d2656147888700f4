#include <vector>

#include "render/PostPass.h"
#include "render/PostProcessing.h"
#include "render/SdlRenderer.h"

#include "RenderTest.h"

namespace cv {
namespace {

/// Grading and vignette over bands of colour (white to show the lift held at full), drawn once on
/// the screen and once into a picture of the screen's size, where the screen's pixels are out of
/// reach and the two passes are drawn instead.
class PostPassTest : public test::RenderTest {
protected:
    PostPassTest() {
        post = &engine.CreateObject("post").AddComponent<PostProcessing>();
        post->SetVignette(0.8f);
        post->SetTint(Color::Hex(0xf2e6ff));
        post->SetTintStrength(0.5f);
        post->SetLift(Color::Hex(0x0a0814));
    }

    /// Every pixel of the bands after the post pass, drawn to `target` (nullptr: the screen).
    std::vector<test::Rgb> Graded(Texture* target) {
        Renderer& renderer = window->GetRenderer();
        renderer.SetRenderTarget(target);
        const Color bands[] = {Color::White(), Color::Hex(0x804020), Color::Hex(0x10f0a0), Color::Black()};
        for (int i = 0; i < 4; ++i) renderer.FillRect({i * 50.0f, 0, 50, 100}, bands[i], BlendMode::Alpha);
        PostPass pass;
        pass.Draw(renderer, *post);
        std::vector<test::Rgb> pixels = Drawn();
        renderer.SetRenderTarget(nullptr);
        return pixels;
    }

    /// Every pixel drawn so far to the current target, row by row.
    std::vector<test::Rgb> Drawn() {
        const std::filesystem::path file = data_.Path() / "graded.png";
        EXPECT_TRUE(window->GetRenderer().SaveScreenshot(file));
        return test::ReadPixels(file);
    }

    PostProcessing* post = nullptr;
};

TEST_F(PostPassTest, OnePassOverTheScreenGradesAsTheAddedFillAndMultipliedCopy) {
    SdlRenderer& renderer = static_cast<SdlRenderer&>(window->GetRenderer());
    const std::shared_ptr<Texture> picture = renderer.CreateRenderTarget(200, 100);
    ASSERT_TRUE(picture);
    const long copiesBefore = renderer.Stats().copies;
    const std::vector<test::Rgb> onScreen = Graded(nullptr);
    EXPECT_EQ(renderer.Stats().copies, copiesBefore) << "on the screen the pass copies no picture";
    EXPECT_EQ(onScreen, Graded(picture.get()));
    EXPECT_LT(onScreen.front().r, 0xc0) << "the corner is darkened";
}

}  // namespace
}  // namespace cv
