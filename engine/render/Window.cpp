/*
 * Opens the game's window, or an off-screen surface in its place, and ties SDL's video subsystem
 * to its lifetime. Both factories start video, make a renderer and pass ownership to a Window; a
 * failure on the way undoes the earlier steps and returns nullptr. The setters record a new state
 * only once SDL has accepted it, or at once when headless.
 */
#include "render/Window.h"

#include <SDL.h>

#include <string>

#include "core/Log.h"

namespace cv {
namespace {

// A success must be matched by one SDL_QuitSubSystem, as SDL counts the starts; the destructor or
// a failing factory does that.
bool StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    Log::Error(std::string("video could not start: ") + SDL_GetError());
    return false;
}

}  // namespace

Window::Window(SDL_Window* window, SDL_Surface* surface, std::unique_ptr<SdlRenderer> renderer)
    : window_(window), surface_(surface), renderer_(std::move(renderer)) {}

Window::~Window() {
    // The renderer goes first because it draws to the window or surface, which must outlive it;
    // video stops last.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
    if (!StartVideo()) return nullptr;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Cindervault", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (!window) {
        Log::Error(std::string("window could not open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("renderer could not start: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Window> result(new Window(window, nullptr, std::make_unique<SdlRenderer>(renderer)));
    result->fullscreen_ = settings.fullscreen;
    // Goes through the setter so that vsync_ stays false if SDL refuses.
    result->SetVsync(settings.vsync);
    return result;
}

std::unique_ptr<Window> Window::CreateHeadless(int width, int height) {
    // Headless runs never show a window, whatever the environment asks for.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The hint has to be set before this, since SDL picks its video driver when the subsystem
    // starts.
    if (!StartVideo()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("headless renderer could not start: ") + SDL_GetError());
        // SDL_FreeSurface ignores null, so a surface that could not be made needs no check.
        SDL_FreeSurface(surface);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(nullptr, surface, std::make_unique<SdlRenderer>(renderer, surface)));
}

uint32_t Window::SdlWindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

float Window::PixelDensity() const {
    if (!window_) return 1.0f;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A window 1280 points wide with 2560 drawable pixels gives 2; a width of 0 falls back to 1.
    return w > 0 ? DrawableSize().x / static_cast<float>(w) : 1.0f;
}

void Window::SetFullscreen(bool on) {
    if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

void Window::SetVsync(bool on) {
    if (window_ && !renderer_->SetVsync(on)) {
        Log::Error(std::string("vsync switch failed: ") + SDL_GetError());
        return;
    }
    vsync_ = on;
}

}  // namespace cv
