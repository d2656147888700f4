#include "EventPump.h"

#include <SDL.h>

#include "core/Engine.h"
#include "render/Window.h"
#include "ui/GamepadState.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"

namespace app {
namespace {

cv::GamepadAxis ToAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return cv::GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return cv::GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return cv::GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return cv::GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return cv::GamepadAxis::TriggerLeft;
        default: return cv::GamepadAxis::TriggerRight;
    }
}

}  // namespace

void EventPump::SetPaused(cv::Engine& engine, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        pointers_.CancelAll();
        cv::KeyboardState::Clear();
    }
    engine.SendApplicationPause(paused);
}

bool EventPump::Poll(cv::Engine& engine) {
    bool running = true;
    const float density = window_.PixelDensity();
    const cv::Vec2 drawable = window_.DrawableSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: running = false; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(engine, true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(engine, false); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    SetPaused(engine, true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    SetPaused(engine, false);
                break;
            // Touch also produces emulated mouse events; the fingers are handled on their own.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointers_.PointerDown(cv::PointerRouter::MouseId, {e.button.x * density, e.button.y * density});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointers_.PointerUp(cv::PointerRouter::MouseId, {e.button.x * density, e.button.y * density});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointers_.PointerMove(cv::PointerRouter::MouseId, {e.motion.x * density, e.motion.y * density});
                break;
            // Finger ids are offset so that no finger can take the mouse's id.
            case SDL_FINGERDOWN:
                pointers_.PointerDown(e.tfinger.fingerId + 1, {e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
                break;
            case SDL_FINGERMOTION:
                pointers_.PointerMove(e.tfinger.fingerId + 1, {e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
                break;
            case SDL_FINGERUP:
                pointers_.PointerUp(e.tfinger.fingerId + 1, {e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_.ToggleFullscreen();
                cv::KeyboardState::SetKey(SDL_GetKeyName(e.key.keysym.sym), true);
                break;
            case SDL_KEYUP: cv::KeyboardState::SetKey(SDL_GetKeyName(e.key.keysym.sym), false); break;
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: cv::GamepadState::Clear(); break;
            case SDL_CONTROLLERAXISMOTION:
                cv::GamepadState::SetAxis(ToAxis(e.caxis.axis), e.caxis.value / 32767.0f);
                break;
            default: break;
        }
    }
    return running;
}

}  // namespace app
