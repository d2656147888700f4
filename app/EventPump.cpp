#include "EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "InputCommandRunner.h"
#include "render/Window.h"
#include "ui/GamepadState.h"
#include "ui/KeyboardState.h"

namespace app {
namespace {

using Kind = InputCommand::Kind;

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

/// The keys each gamepad button stands for, so a pad plays every screen its keys do: A confirms like
/// Enter and fires, B goes back like Esc, Start pauses like Esc in the game, the d-pad steers like
/// the arrows; X opens the shop at the console (E) and refills in battle (R), Y enters and leaves
/// battle mode (B), the right shoulder repairs (H). The keys of one button never act together: each
/// one's control shows in a different mode.
constexpr std::pair<SDL_GameControllerButton, const char*> ButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, "Return"},        {SDL_CONTROLLER_BUTTON_B, "Escape"},
    {SDL_CONTROLLER_BUTTON_START, "Escape"},    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"}, {SDL_CONTROLLER_BUTTON_X, "E"},
    {SDL_CONTROLLER_BUTTON_X, "R"},             {SDL_CONTROLLER_BUTTON_Y, "B"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "H"},
};

InputCommand Key(const char* name, bool down, bool pad = false) {
    InputCommand c;
    c.kind = Kind::Key;
    c.name = name;
    c.down = down;
    c.pad = pad;
    return c;
}

InputCommand Pause(bool paused) {
    InputCommand c;
    c.kind = Kind::Pause;
    c.down = paused;
    return c;
}

InputCommand Pointer(Kind kind, int64_t id, cv::Vec2 at) {
    InputCommand c;
    c.kind = kind;
    c.pointer = id;
    c.x = at.x;
    c.y = at.y;
    return c;
}

InputCommand Axis(cv::GamepadAxis axis, float value) {
    InputCommand c;
    c.kind = Kind::Axis;
    c.axis = axis;
    c.x = value;
    return c;
}

/// The input command an event stands for; nullopt for the events that carry none.
std::optional<InputCommand> Translate(const SDL_Event& e, float density, cv::Vec2 drawable) {
    const auto finger = [&](Kind kind) {
        // Finger ids are offset so that no finger can take the mouse's id.
        return Pointer(kind, e.tfinger.fingerId + 1, {e.tfinger.x * drawable.x, e.tfinger.y * drawable.y});
    };
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND: return Pause(true);
        case SDL_APP_DIDENTERFOREGROUND: return Pause(false);
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                return Pause(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                return Pause(false);
            return std::nullopt;
        // Touch also produces emulated mouse events; the fingers are handled on their own.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, 0,
                           {e.button.x * density, e.button.y * density});
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Pointer(Kind::PointerMove, 0, {e.motion.x * density, e.motion.y * density});
        case SDL_FINGERDOWN: return finger(Kind::PointerDown);
        case SDL_FINGERMOTION: return finger(Kind::PointerMove);
        case SDL_FINGERUP: return finger(Kind::PointerUp);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key's repeats change nothing; a key SDL cannot name is one no control reads. A
            // phone's back key is the Esc of every screen.
            const SDL_Keycode key = e.key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : e.key.keysym.sym;
            const char* name = SDL_GetKeyName(key);
            if (e.key.repeat || !*name) return std::nullopt;
            return Key(name, e.type == SDL_KEYDOWN);
        }
        case SDL_CONTROLLERAXISMOTION:
            // SDL's axes run to -32768, a hair past a full pull.
            return Axis(ToAxis(e.caxis.axis), std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f));
        default: return std::nullopt;
    }
}

}  // namespace

bool EventPump::Poll() {
    bool running = true;
    const float density = window_.PixelDensity();
    const cv::Vec2 drawable = window_.DrawableSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) running = false;
        if (!live_) continue;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_.ToggleFullscreen();
        if (e.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(e.cdevice.which);
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
            // A removed gamepad leaves every axis centred and lets go of its buttons' keys.
            for (int axis = SDL_CONTROLLER_AXIS_LEFTX; axis <= SDL_CONTROLLER_AXIS_TRIGGERRIGHT; ++axis)
                runner_.Run(Axis(ToAxis(static_cast<Uint8>(axis)), 0.0f));
            for (const auto& [button, key] : ButtonKeys)
                if (cv::KeyboardState::IsDown(key)) runner_.Run(Key(key, false, true));
        }
        // A button reaches the game as its keys, so a recording replays it like any key.
        if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP)
            for (const auto& [button, key] : ButtonKeys)
                if (e.cbutton.button == button) runner_.Run(Key(key, e.type == SDL_CONTROLLERBUTTONDOWN, true));
        if (const std::optional<InputCommand> c = Translate(e, density, drawable)) runner_.Run(*c);
    }
    return running;
}

}  // namespace app
