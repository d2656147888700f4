#pragma once
#include <gtest/gtest.h>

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

    /// Draws and saves a frame as `name`, and reads it back; an empty screen when it could not be saved.
    SavedScreen Take(const std::string& name) { return SavedScreen(Save(name)); }

private:
    TempFolder folder_;
    std::unique_ptr<Window> window_;
    RenderSystem layers_;
};

/// The interface's colours as a screen shows them, loosely enough for anti-aliased glyph edges and
/// the buttons' gradients.
namespace looks {
/// Labels and body text (cream).
inline bool Ink(Rgb p) { return p.r > 225 && p.g > 210 && p.b > 175; }
/// Titles and values (gold).
inline bool Ember(Rgb p) { return p.r > 225 && p.g > 165 && p.g < 230 && p.b < 140; }
/// The fallen shelter's joke title (red).
inline bool Alarm(Rgb p) { return p.r > 220 && p.g > 50 && p.g < 140 && p.b < 110; }
/// The face of a button (orange).
inline bool ButtonFace(Rgb p) { return p.r > 220 && p.g > 100 && p.g < 200 && p.b < 100; }
/// A switch that is on, or a full health bar (green).
inline bool Green(Rgb p) { return p.g > 140 && p.r < 140 && p.b < 140 && p.g > p.r + 40; }
}  // namespace looks

/// A button where the layout puts it: mostly its orange face, with at least `labelPixels` of its
/// cream label on it.
inline void ExpectButton(const SavedScreen& shot, const RectF& where, const std::string& name, int labelPixels) {
    EXPECT_GT(shot.Share(where, looks::ButtonFace), 0.3f) << name << "'s face";
    EXPECT_GT(shot.Count(where, looks::Ink), labelPixels) << name << "'s label";
}

}  // namespace cv::test
