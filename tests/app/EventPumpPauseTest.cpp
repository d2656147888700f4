/*
 * Sends SDL's events for leaving and returning through the event pump and the command runner into
 * an engine, where a recording component notes each pause change. Each parameter row pairs one way
 * out with its way back. The fixture sets up the engine and the recorder; the test itself makes
 * the runner and the pump.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "EventPump.h"
#include "InputCommandRunner.h"
#include "core/Engine.h"
#include "render/Window.h"
#include "ui/PointerRouter.h"

namespace {

/// Writes down every pause and resume the engine hands out.
class PauseRecorder final : public cv::Behaviour {
public:
    // Nothing is filtered here, so a pause handed out twice would show up as a second entry.
    void OnApplicationPause(bool paused) override { states.push_back(paused); }
    std::vector<bool> states;
};

struct LeaveCase {
    const char* name;
    Uint32 type;
    Uint8 windowEvent;  // for SDL_WINDOWEVENT
    Uint32 backType;
    Uint8 backWindowEvent;
};

// The window event code counts only for SDL_WINDOWEVENT; the app-wide events carry nothing but
// their type, so their row passes 0.
SDL_Event Event(Uint32 type, Uint8 windowEvent) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    return e;
}

class EventPumpPauseTest : public ::testing::TestWithParam<LeaveCase> {
protected:
    EventPumpPauseTest() {
        recorder = &engine.CreateObject("recorder").AddComponent<PauseRecorder>();
        engine.Frame(1.0f / 60.0f);
        // A focus or window event still in the queue from earlier could add a state of its own to
        // the recording.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    std::unique_ptr<cv::Window> window = cv::Window::CreateHeadless(64, 36);
    cv::PointerRouter pointers;
    cv::Engine engine;
    PauseRecorder* recorder = nullptr;
};

// Every way of leaving the game that the platform reports pauses it once, and coming back resumes it.
TEST_P(EventPumpPauseTest, LeavingPausesOnceAndComingBackResumes) {
    ASSERT_TRUE(window);
    app::InputCommandRunner runner(engine, pointers, [](const std::string&) {});
    app::EventPump pump(runner, *window);
    const LeaveCase& c = GetParam();
    SDL_Event leave = Event(c.type, c.windowEvent);
    SDL_PushEvent(&leave);
    // The same event twice in one poll must still give a single pause: one true, then one false
    // after the return.
    SDL_PushEvent(&leave);
    EXPECT_TRUE(pump.Poll());
    SDL_Event back = Event(c.backType, c.backWindowEvent);
    SDL_PushEvent(&back);
    EXPECT_TRUE(pump.Poll());
    EXPECT_EQ(recorder->states, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Leaves, EventPumpPauseTest,
    ::testing::Values(
        LeaveCase{"Minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
        LeaveCase{"Hidden", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN},
        LeaveCase{"FocusLost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED},
        LeaveCase{"Background", SDL_APP_WILLENTERBACKGROUND, 0, SDL_APP_DIDENTERFOREGROUND, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
