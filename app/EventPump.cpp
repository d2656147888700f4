#include "EventPump.h"

#include <SDL.h>

#include "core/Engine.h"

namespace app {

void EventPump::SetPaused(cv::Engine& engine, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine.SendApplicationPause(paused);
}

bool EventPump::Poll(cv::Engine& engine) {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: running = false; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(engine, true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(engine, false); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    SetPaused(engine, true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    SetPaused(engine, false);
                break;
            default: break;
        }
    }
    return running;
}

}  // namespace app
