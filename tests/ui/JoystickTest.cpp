/*
 * Checks how a joystick turns a finger's drag, held keys or a gamepad axis into a pull of at most
 * length one, or up to one per axis when snapped. Pointer calls change the reading at once, while
 * keys and the gamepad are followed by a Step before it is read. The pull counts y upwards
 * although screen y grows downwards. The finger tests use pointer id 21, which has to be lifted
 * before the next hold.
 */
#include "UiTest.h"
#include "ui/Joystick.h"

namespace cv {
namespace {

using test::UiTest;

/// A 200x200 base in the middle of the screen (radius 100 screen pixels) with a handle child.
class JoystickTest : public UiTest {
protected:
    JoystickTest() {
        SceneObject& handleObject = Panel("handle", {0, 0}, {80, 80}, &base);
        handle = handleObject.GetComponent<RectLayout>();
        stick.SetHandle(handle);
    }
    /// Puts a finger on the base and drags it to this pull (fractions of the radius, y up).
    void Hold(Vec2 pull) {
        // Pressing the exact centre gives no pull, so the move alone sets it: {0.9, 0.3} goes 90
        // pixels right and 30 up. The fixed 100 fits only the default screen; at half the height
        // the radius is 50.
        router.PointerDown(21, CentreOf(base));
        router.PointerMove(21, CentreOf(base) + Vec2{pull.x * 100.0f, -pull.y * 100.0f});
    }

    SceneObject& base = Panel("joystick", {0, 0}, {200, 200});
    Joystick& stick = base.AddComponent<Joystick>();
    RectLayout* handle = nullptr;
};

TEST_F(JoystickTest, DeadZoneAxesAndSnapping) {
    using Axis = Joystick::AxisOptions;
    struct Case {
        const char* name;
        float deadZone;
        Axis axes;
        bool snapX, snapY;
        Vec2 pull;
        float horizontal, vertical;
    };
    // {0.1, 0.1} has length 0.14 and falls under the 0.2 dead zone, while 0.3 reads as 0.3 and is
    // not rescaled from the zone's edge. {3, 4} has length 5 and is cut to {0.6, 0.8}. {0.9, 0.3}
    // snaps to the horizontal with both axes on, yet gives a full 1 when only the vertical axis is
    // read.
    const Case cases[] = {
        {"inside the dead zone reads nothing", 0.2f, Axis::Both, false, false, {0.1f, 0.1f}, 0.0f, 0.0f},
        {"past the dead zone reads the pull", 0.2f, Axis::Both, false, false, {0.3f, 0.0f}, 0.3f, 0.0f},
        {"beyond the rim is cut to length one", 0.0f, Axis::Both, false, false, {3.0f, 4.0f}, 0.6f, 0.8f},
        {"snapping near the horizontal", 0.0f, Axis::Both, true, true, {0.9f, 0.3f}, 1.0f, 0.0f},
        {"snapping on a diagonal", 0.0f, Axis::Both, true, true, {0.4f, -0.4f}, 1.0f, -1.0f},
        {"snapping near the vertical", 0.0f, Axis::Both, true, true, {-0.2f, -0.9f}, 0.0f, -1.0f},
        {"only the snapping axis snaps", 0.0f, Axis::Both, true, false, {0.5f, 0.5f}, 1.0f, 0.5f},
        {"horizontal only drops the vertical pull", 0.0f, Axis::Horizontal, false, false, {0.5f, 0.8f}, 0.5f, 0.0f},
        {"vertical only, snapped", 0.0f, Axis::Vertical, true, true, {0.9f, 0.3f}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings stay on the stick between cases, so each case sets all of them before it
        // pulls.
        stick.SetDeadZone(c.deadZone);
        stick.SetAxisOptions(c.axes);
        stick.SetSnap(c.snapX, c.snapY);
        Hold(c.pull);
        EXPECT_NEAR(stick.Horizontal(), c.horizontal, 1e-4f);
        EXPECT_NEAR(stick.Vertical(), c.vertical, 1e-4f);
        // The release lies far from the base: letting go must zero the pull wherever it happens,
        // and it frees the finger for the next case.
        router.PointerUp(21, {0, 0});
        EXPECT_EQ(stick.Horizontal(), 0.0f);
        EXPECT_EQ(stick.Vertical(), 0.0f);
    }
}

TEST_F(JoystickTest, HandleFollowsThePullWithinItsRange) {
    stick.SetHandleRange(0.5f);
    Hold({2.0f, 0.0f});
    // The pull of 2 is first cut to 1, then 1 * 0.5 * 100 = 50.
    EXPECT_NEAR(handle->AnchoredPosition().x, 50.0f, 1e-3f) << "half of the 100-pixel radius";
    router.PointerUp(21, {0, 0});
    EXPECT_EQ(handle->AnchoredPosition(), Vec2{});
}

TEST_F(JoystickTest, PullIsMeasuredOnTheScaledScreen) {
    SetScreen({960, 540});  // half the reference height: the base is 100 pixels wide
    router.PointerDown(21, {480 + 25, 270});
    // The radius is 50 pixels here, so 25 pixels off the centre is half. The press alone sets the
    // pull, without a move.
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
}

TEST_F(JoystickTest, KeysAndGamepadDriveItWhileNoFingerDoes) {
    KeyboardState::SetKey("Right", true);
    KeyboardState::SetKey("w", true);
    Step();
    // Right and up together would be {1, 1}; cut to length one, each axis is 1 / sqrt(2).
    EXPECT_NEAR(stick.Horizontal(), 0.7071f, 1e-3f);
    EXPECT_NEAR(stick.Vertical(), 0.7071f, 1e-3f);

    Hold({-0.5f, 0.0f});
    Step();
    EXPECT_NEAR(stick.Horizontal(), -0.5f, 1e-4f) << "a finger overrides the keys";
    router.PointerUp(21, {0, 0});

    // The keys are still held after the finger lifts, so they are cleared to leave the gamepad as
    // the only source.
    KeyboardState::Clear();
    GamepadState::SetAxis(GamepadAxis::LeftY, 0.6f);  // SDL: pushed down
    Step();
    EXPECT_NEAR(stick.Vertical(), -0.6f, 1e-4f);
    GamepadState::SetAxis(GamepadAxis::LeftY, 0.1f);  // resting wobble
    Step();
    EXPECT_EQ(stick.Vertical(), 0.0f);
}

}  // namespace
}  // namespace cv
