#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"
#include "render/RenderSystem.h"
#include "render/Window.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace cv::test {

/// A headless window of the screen's size whose layers are drawn and saved as pictures in a
/// temporary folder; CV_SCREENSHOT_DIR, when set, keeps a copy of each.
class HeadlessShots {
public:
    explicit HeadlessShots(Vec2 screen)
        : window_(Window::CreateHeadless(static_cast<int>(screen.x), static_cast<int>(screen.y))),
          layers_(window_->GetRenderer()) {}

    RenderSystem& Layers() { return layers_; }

    /// Draws one frame of the layers and saves it as `name`; the picture's path, empty when it could
    /// not be saved.
    std::filesystem::path Save(const std::string& name) {
        layers_.DrawFrame();
        const std::filesystem::path file = folder_.Path() / name;
        if (!window_->GetRenderer().SaveScreenshot(file)) return {};
        if (const char* keep = std::getenv("CV_SCREENSHOT_DIR"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return file;
    }

private:
    TempFolder folder_;
    std::unique_ptr<Window> window_;
    RenderSystem layers_;
};

}  // namespace cv::test
