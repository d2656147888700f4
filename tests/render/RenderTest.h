#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/DataFolder.h"
#include "render/Camera.h"
#include "render/RenderSystem.h"
#include "render/Window.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace cv::test {

inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Grey{51, 51, 51};  // the camera background below

/// A headless 200x100 window over a data folder of small test pictures, a camera at the origin
/// showing 10 x 5 world units (20 pixels per unit), and a render system.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        DataFolder::SetRoot(data_.Path());
        std::filesystem::create_directories(data_.Path() / "pictures");
        WritePicture("pictures/red.svg", R"(<rect width="16" height="16" fill="#ff0000"/>)");
        WritePicture("pictures/blue.svg", R"(<rect width="16" height="16" fill="#0000ff"/>)");
        WritePicture("pictures/white.svg", R"(<rect width="16" height="16" fill="#ffffff"/>)");
        // Left half red, right half blue: shows mirroring and turning.
        WritePicture("pictures/red_blue.svg", R"(<rect width="8" height="16" fill="#ff0000"/>)"
                                              R"(<rect x="8" width="8" height="16" fill="#0000ff"/>)");
        camera = &engine.CreateObject("camera").AddComponent<Camera>();
        camera->SetOrthographicSize(2.5f);
        camera->SetBackground(Color::Hex(0x333333));
    }
    ~RenderTest() override { DataFolder::SetRoot(CV_SOURCE_DATA_DIR); }

    void WritePicture(const std::string& relative, const std::string& body) {
        WriteBytes(data_.Path() / relative, R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" )"
                                            R"(viewBox="0 0 16 16">)" + body + "</svg>");
    }

    /// Draws a frame and reads back the pixel at (x, y) of its screenshot.
    Rgb PixelAfterFrame(int x, int y) {
        system.DrawFrame();
        const std::filesystem::path file = data_.Path() / "shot.png";
        EXPECT_TRUE(window->GetRenderer().SaveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return {-1, -1, -1};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        const Rgb c{p[0], p[1], p[2]};
        SDL_FreeSurface(rgba);
        return c;
    }

    TempFolder data_;
    std::unique_ptr<Window> window = Window::CreateHeadless(200, 100);
    RenderSystem system{window->GetRenderer()};
    Camera* camera = nullptr;
};

}  // namespace cv::test
