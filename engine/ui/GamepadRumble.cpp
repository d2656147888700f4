#include "ui/GamepadRumble.h"

#include <SDL.h>

#include <algorithm>

namespace cv {

namespace {
Uint16 Strength(float share) { return static_cast<Uint16>(std::clamp(share, 0.0f, 1.0f) * 0xFFFF); }

/// The first gamepad the event pump has opened, or nullptr.
SDL_GameController* OpenedPad() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        if (SDL_IsGameController(device))
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)))
                return pad;
    return nullptr;
}
}  // namespace

void GamepadRumble::Rumble(float low, float high, int milliseconds) {
    // A pad without motors answers with an error, which changes nothing for the game.
    SDL_GameController* pad = OpenedPad();
    if (!pad) return;
    SDL_GameControllerRumble(pad, Strength(low), Strength(high), static_cast<Uint32>(std::max(0, milliseconds)));
}

}  // namespace cv
