/*
 * Pushes an SDL quit event, provided SDL's event subsystem is already running.
 */
#include "QuitRequest.h"

#include <SDL.h>

namespace cv {

bool RequestQuit() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    return SDL_PushEvent(&quit) == 1;
}

}  // namespace cv
