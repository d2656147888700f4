#pragma once
#include <cstdint>
#include <memory>

#include "SdlRenderer.h"

struct SDL_Window;
struct SDL_Surface;

namespace cv {

struct WindowSettings {
    int width = 1280;   // window size in screen points
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

/// The game's window ("Cindervault": resizable, high-density aware) and the renderer drawing into it.
/// A headless window has no screen: SDL's dummy video driver and a software renderer on a surface
/// run exactly the same drawing code and can write screenshots.
class Window {
public:
    /// nullptr (and a log line) when SDL cannot open a window.
    static std::unique_ptr<Window> Create(const WindowSettings& settings = {});
    static std::unique_ptr<Window> CreateHeadless(int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SdlRenderer& GetRenderer() { return *renderer_; }
    bool Headless() const { return window_ == nullptr; }
    /// SDL's id of the window, for matching window events (0 when headless).
    uint32_t SdlWindowId() const;

    /// Size in pixels of what is drawn (larger than the window size on high-density displays).
    Vec2 DrawableSize() const { return renderer_->OutputSize(); }
    /// Drawable pixels per window point (2 on a typical high-density display).
    float PixelDensity() const;

    bool Fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool Vsync() const { return vsync_; }
    void SetVsync(bool on);

private:
    Window(SDL_Window* window, SDL_Surface* surface, std::unique_ptr<SdlRenderer> renderer);

    SDL_Window* window_;
    SDL_Surface* surface_;  // headless only: what the software renderer draws into
    std::unique_ptr<SdlRenderer> renderer_;
    bool fullscreen_ = false;
    bool vsync_ = false;
};

}  // namespace cv
