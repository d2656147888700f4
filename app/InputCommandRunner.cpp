/*
 * Turns each input command into calls on the pointer router, the keyboard and gamepad state, the
 * screenshot callback or the engine's pause. Run is the one way in: it shows the command to the
 * watcher, notes which device the hand is on, then acts by kind. The joystick and named elements
 * are looked up in the scene when their command runs, and a failed lookup is logged while the run
 * goes on.
 */
#include "InputCommandRunner.h"

#include <cmath>
#include <functional>

#include "core/Engine.h"
#include "core/Log.h"
#include "ui/GamepadState.h"
#include "ui/Joystick.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"

namespace app {
namespace {

// Script pointers get ids far from the mouse and from SDL's finger ids.
constexpr int64_t JoystickPointer = 1'000'000;
// The id comes from the name alone, so a press and its later release meet on the same pointer with
// no table kept. It lies in 2,000,000..2,999,999, clear of JoystickPointer.
int64_t ElementPointer(const std::string& name) {
    return 2'000'000 + static_cast<int64_t>(std::hash<std::string>{}(name) % 1'000'000);
}

cv::Vec2 Centre(const cv::RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// Only the start of an action moves the hand: a release, a pointer move or a key going up leaves
// it as it was.
void NoteHand(const InputCommand& c) {
    using Kind = InputCommand::Kind;
    switch (c.kind) {
        case Kind::Joystick:
        case Kind::Press:
        case Kind::Click:
        case Kind::PointerDown: cv::KeyboardState::SetHand(cv::InputHand::Pointer); break;
        case Kind::Key:
            if (c.down) cv::KeyboardState::SetHand(c.pad ? cv::InputHand::Gamepad : cv::InputHand::Keyboard);
            break;
        case Kind::Axis:
            // A stick at rest wobbles; only a push is the player's hand on the pad.
            if (std::abs(c.x) > cv::GamepadState::RestZone) cv::KeyboardState::SetHand(cv::InputHand::Gamepad);
            break;
        default: break;
    }
}

}  // namespace

bool InputCommandRunner::Run(const InputCommand& c) {
    using Kind = InputCommand::Kind;
    if (watch_) watch_(c);
    NoteHand(c);
    switch (c.kind) {
        case Kind::Joystick: PullJoystick(c.x, c.y); break;
        case Kind::Press: PointerOnElement(c.name, true); break;
        case Kind::Release: PointerOnElement(c.name, false); break;
        case Kind::Click:
            // The release follows only a press that found its element, so a missing name logs one
            // error, not two.
            if (PointerOnElement(c.name, true)) PointerOnElement(c.name, false);
            break;
        case Kind::Key: cv::KeyboardState::SetKey(c.name, c.down); break;
        case Kind::Screenshot: screenshot_(c.name); break;
        case Kind::Quit: return false;
        case Kind::PointerDown: pointers_.PointerDown(c.pointer, {c.x, c.y}); break;
        case Kind::PointerMove: pointers_.PointerMove(c.pointer, {c.x, c.y}); break;
        case Kind::PointerUp: pointers_.PointerUp(c.pointer, {c.x, c.y}); break;
        case Kind::Axis: cv::GamepadState::SetAxis(c.axis, c.x); break;
        case Kind::Pause: SetPaused(c.down); break;
    }
    return true;
}

void InputCommandRunner::SetPaused(bool paused) {
    // A repeated report of the same state stops here, so the engine hears of changes only.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        pointers_.CancelAll();
        cv::KeyboardState::Clear();
    }
    engine_.SendApplicationPause(paused);
}

void InputCommandRunner::PullJoystick(float x, float y) {
    cv::Joystick* stick = nullptr;
    // The first live, active object with a joystick wins; with none, stick ends null and the
    // layout test below reports it.
    for (const auto& o : engine_.Objects())
        if (o->IsAlive() && o->ActiveInHierarchy())
            if ((stick = o->GetComponent<cv::Joystick>())) break;
    auto* layout = stick ? stick->GetComponent<cv::RectLayout>() : nullptr;
    if (!layout) {
        cv::Log::Error("input script: no joystick in the scene");
        return;
    }
    const cv::RectF rect = layout->ScreenRect();
    const cv::Vec2 centre = Centre(rect);
    const cv::Vec2 radius{rect.w * 0.5f, rect.h * 0.5f};  // a pull to the base's rim reads as 1
    // A pull of exactly 0,0 means letting go; when nothing is held it does nothing.
    if (x == 0.0f && y == 0.0f) {
        if (joystickHeld_) pointers_.PointerUp(JoystickPointer, centre);
        joystickHeld_ = false;
        return;
    }
    if (!joystickHeld_) pointers_.PointerDown(JoystickPointer, centre);
    joystickHeld_ = true;
    // With a 200 x 200 base centred at (200, 300), a pull of 0.5, 1 lands at (250, 200).
    pointers_.PointerMove(JoystickPointer, {centre.x + x * radius.x, centre.y - y * radius.y});  // screen y grows down
}

bool InputCommandRunner::PointerOnElement(const std::string& name, bool down) {
    cv::SceneObject* element = engine_.FindByName(name);
    auto* layout = element ? element->GetComponent<cv::RectLayout>() : nullptr;
    if (!layout) {
        cv::Log::Error("input script: no user-interface element named '" + name + "'");
        return false;
    }
    // The centre is worked out anew for each call, so a release lands where the element is now,
    // even if it moved since the press.
    const cv::Vec2 at = Centre(layout->ScreenRect());
    if (down)
        pointers_.PointerDown(ElementPointer(name), at);
    else
        pointers_.PointerUp(ElementPointer(name), at);
    return true;
}

}  // namespace app
