/*
 * Tests the camera components, each in a small scene of its own: the follower that looks ahead of
 * the miner, the shelter zone that widens the view, the shake and the parallax layer. The fixtures
 * set the components' public fields directly, then the tests drive frames with Step and read
 * positions or sizes back. The follow and parallax scenes also hold a pump object with a
 * VeskCacheEntry and put a VeskCacheInstallMachine beside the tested component. Contacts are sent
 * to the zone by hand, so its scene has no colliders.
 */
#include "Camera/CameraControl.h"
#include "Camera/CameraFocus.h"
#include "Camera/CameraShake.h"
#include "ParallaxSystem.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "render/Camera.h"
#include "support/EngineTest.h"

namespace {

using cv::SceneObject;
using cv::Vec2;
using QRV::Global::Cache::VeskCacheInstallMachine;

struct RoundCase {
    float x;
    int column;
};

class WholeUnitTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(WholeUnitTest, RoundsHalvesToTheEvenColumn) {
    EXPECT_EQ(CameraControl::WholeUnit(GetParam().x), GetParam().column);
}

// Off a half the nearest column wins. On a half, 1.5 and 2.5 both give 2, where rounding halves up
// would turn 2.5 into 3.
INSTANTIATE_TEST_SUITE_P(Columns, WholeUnitTest,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{3.5f, 4}, RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2},
                                           RoundCase{-2.5f, -2}, RoundCase{3.4f, 3}, RoundCase{3.6f, 4}));

/// A miner and a camera that follows it; every frame is one physics step.
class FollowTest : public cv::test::EngineTest {
protected:
    static constexpr float PhysicsStep = 0.02f;

    FollowTest() {
        cv::BuildScope scope(engine);
        engine.CreateObject("pump").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
        miner = &engine.CreateObject("miner");
        SceneObject& rig = engine.CreateObject("camera");
        follow = &rig.AddComponent<CameraControl>();
        follow->player = miner;
        // The x part starts out negative so that the first-frame test can see it become +2.
        follow->offset = {-2.0f, 1.0f};
        follow->hasLimit = false;
        rig.AddComponent<VeskCacheInstallMachine>();
    }
    // Runs one frame per call, so a list of calls reads as the miner's position frame by frame.
    void MinerAt(float x, float y = 0.0f) {
        miner->GetTransform().SetPosition({x, y});
        Step(1, PhysicsStep);
    }
    Vec2 CameraPosition() const { return follow->GetTransform().Position(); }

    SceneObject* miner = nullptr;
    CameraControl* follow = nullptr;
};

TEST_F(FollowTest, FirstFrameFocusesAtOnceWithAPositiveLookAhead) {
    MinerAt(3.0f, -4.0f);
    EXPECT_EQ(follow->offset.x, 2.0f);
    // The miner's (3, -4) plus the corrected offset (2, 1), reached without any damping.
    EXPECT_EQ(CameraPosition(), (Vec2{5.0f, -3.0f}));
}

struct DriftCase {
    const char* name;
    std::vector<float> xs;
    std::vector<bool> lookingLeft;
};

class DriftTest : public FollowTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(DriftTest, OnlyAChangedColumnFlipsTheLookAhead) {
    std::vector<bool> seen;
    for (float x : GetParam().xs) {
        MinerAt(x);
        seen.push_back(follow->IsLeft());
    }
    EXPECT_EQ(seen, GetParam().lookingLeft);
}

// AcrossAHalf passes through columns 3, 4, 3, 4: a lower column turns the look-ahead left, a
// higher one right, and the first frame starts out right. InsideOneColumn also moves left, but
// stays in column 3. In ExactHalvesToEven the columns are 3, 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    Drifts, DriftTest,
    ::testing::Values(DriftCase{"AcrossAHalf", {3.4f, 3.6f, 3.4f, 3.6f}, {false, false, true, false}},
                      DriftCase{"InsideOneColumn", {3.4f, 3.1f, 3.4f, 3.1f}, {false, false, false, false}},
                      DriftCase{"ExactHalvesToEven", {2.6f, 2.5f, 3.5f}, {false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowTest, ApproachIsDampedByTheFixedStep) {
    // The first call puts the camera on its focus at once, so only the second one shows the
    // damping; the expected x is 2.3.
    MinerAt(0.0f);
    MinerAt(10.0f);
    // The first step's camera was at the focus (2, 1); one step of 1.5 * 0.02 towards (12, 1).
    EXPECT_NEAR(CameraPosition().x, 2.0f + (12.0f - 2.0f) * 0.03f, 1e-4f);
}

TEST_F(FollowTest, ZeroLimitsHoldTheCameraAtTheOrigin) {
    // The fixture sets no limit values, so the component's defaults apply, and they hold the
    // camera at (0, 0) however far the miner goes.
    follow->hasLimit = true;
    MinerAt(0.0f);
    for (int i = 0; i < 50; ++i) MinerAt(20.0f, -30.0f);
    EXPECT_EQ(CameraPosition(), Vec2{});
}

TEST_F(FollowTest, WithoutLimitsTheCameraFollowsAnywhere) {
    MinerAt(0.0f);
    // Each step leaves 97 % of the distance. After 50 steps about a fifth would still remain;
    // after 500 it is far below the tolerance.
    for (int i = 0; i < 500; ++i) MinerAt(20.0f, -30.0f);
    EXPECT_NEAR(CameraPosition().x, 22.0f, 0.01f);
    EXPECT_NEAR(CameraPosition().y, -29.0f, 0.01f);
}

/// The shelter zone with a camera of size 5 that widens to 6.
class FocusTest : public cv::test::EngineTest {
protected:
    FocusTest() {
        cv::BuildScope scope(engine);
        camera = &engine.CreateObject("camera").AddComponent<cv::Camera>();
        camera->SetOrthographicSize(5.0f);
        light = &engine.CreateObject("light");
        drill = &engine.CreateObject("drill");
        zone = &engine.CreateObject("zone");
        focus = &zone->AddComponent<CameraFocus>();
        focus->mainCamera = camera;
        focus->playerLight = light;
        focus->drill = drill;
        // Zero makes one size step per frame; FocusPaceTest sets other values.
        focus->focusingSpeed = 0.0f;
        focus->increaseCameraSize = 6.0f;
        listener = &engine.CreateObject("listener").AddComponent<Counter>();
        // The events belong to the class and not to one zone. The counter lives in the scene as a
        // Behaviour and is passed as the listener.
        CameraFocus::OnShelterEnter.Add(listener, &Counter::Enter);
        CameraFocus::OnShelterExit.Add(listener, &Counter::Exit);
    }
    class Counter : public cv::Behaviour {
    public:
        void Enter() { ++enters; }
        void Exit() { ++exits; }
        int enters = 0;
        int exits = 0;
    };
    // Goes straight to the zone's contact handling with only the tag filled in; the default tag is
    // the miner's.
    void Miner(cv::ContactKind kind, const char* tag = "Player") {
        cv::Contact2D contact;
        contact.otherTag = tag;
        engine.SendContact(*zone, kind, contact);
    }
    float Size() const { return camera->OrthographicSize(); }

    cv::Camera* camera = nullptr;
    SceneObject* light = nullptr;
    SceneObject* drill = nullptr;
    SceneObject* zone = nullptr;
    CameraFocus* focus = nullptr;
    Counter* listener = nullptr;
};

TEST_F(FocusTest, EnteringHidesTheMinerPartsAndWidensOneStepAFrame) {
    Step();
    Miner(cv::ContactKind::TriggerEnter);
    EXPECT_EQ(listener->enters, 1);
    EXPECT_FALSE(light->ActiveSelf());
    EXPECT_FALSE(drill->ActiveSelf());
    // The first 0.1 comes with the contact itself, before another frame runs, so three more frames
    // make 5.4 and not 5.3.
    EXPECT_NEAR(Size(), 5.1f, 1e-4f);
    Step(3);
    EXPECT_NEAR(Size(), 5.4f, 1e-4f);
    Step(20);
    EXPECT_GE(Size(), 6.0f);
    // Repeated additions of 0.1 are not exact in float, so the widening may stop one step past 6.
    EXPECT_LT(Size(), 6.1f + 1e-4f);
}

TEST_F(FocusTest, OtherTagsAreIgnored) {
    Step();
    Miner(cv::ContactKind::TriggerEnter, "gold");
    Step(3);
    EXPECT_EQ(listener->enters, 0);
    EXPECT_EQ(Size(), 5.0f);
    EXPECT_TRUE(light->ActiveSelf());
}

TEST_F(FocusTest, LeavingWhileWideningShrinksFromWhereItIs) {
    Step();
    Miner(cv::ContactKind::TriggerEnter);
    Step(2);  // 5.3
    Miner(cv::ContactKind::TriggerExit);
    EXPECT_EQ(listener->exits, 1);
    EXPECT_TRUE(light->ActiveSelf());
    EXPECT_TRUE(drill->ActiveSelf());
    // Leaving takes the first 0.1 off at once, starting from the 5.3 reached so far and not from
    // the full 6.
    EXPECT_NEAR(Size(), 5.2f, 1e-4f);
    Step(5);
    // The shrink may likewise end up to one step below 5, but not above it.
    EXPECT_NEAR(Size(), 5.0f, 0.1f + 1e-4f);
    EXPECT_LE(Size(), 5.0f + 1e-4f);
}

TEST_F(FocusTest, EnteringWhileShrinkingWidensFromWhereItIs) {
    Step();
    Miner(cv::ContactKind::TriggerEnter);
    Step(4);  // 5.5
    Miner(cv::ContactKind::TriggerExit);
    Step(2);  // 5.2
    Miner(cv::ContactKind::TriggerEnter);
    EXPECT_EQ(listener->enters, 2);
    EXPECT_FALSE(light->ActiveSelf());
    EXPECT_NEAR(Size(), 5.3f, 1e-4f);
    Step(3);
    // Three steps up from 5.3. A shrink still running alongside would cancel each step and hold
    // the size near 5.3.
    EXPECT_NEAR(Size(), 5.6f, 1e-4f) << "the shrink has stopped";
}

struct PaceCase {
    float focusingSpeed;
    int framesPerStep;  // at 60 frames a second
};

// GoogleTest finds this by its name and parameter type and uses it to print the case.
void PrintTo(const PaceCase& c, std::ostream* os) { *os << "focusingSpeed " << c.focusingSpeed; }

class FocusPaceTest : public FocusTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(FocusPaceTest, OneSizeStepEveryFocusingSpeedSecondsBothWays) {
    focus->focusingSpeed = GetParam().focusingSpeed;
    focus->increaseCameraSize = 7.0f;
    const int n = GetParam().framesPerStep;
    Step();
    Miner(cv::ContactKind::TriggerEnter);
    // One step comes with the contact and one more after every n frames. With n = 3, eight frames
    // have added two steps (5.3) and the ninth adds the third (5.4).
    Step(3 * n - 1);
    EXPECT_NEAR(Size(), 5.3f, 1e-4f) << "widening";
    Step();
    EXPECT_NEAR(Size(), 5.4f, 1e-4f) << "widening";
    Miner(cv::ContactKind::TriggerExit);
    // The exit takes 5.4 to 5.3 at once; 2n - 1 frames bring one more step, to 5.2, and the next
    // frame another.
    Step(2 * n - 1);
    EXPECT_NEAR(Size(), 5.2f, 1e-4f) << "shrinking";
    Step();
    EXPECT_NEAR(Size(), 5.1f, 1e-4f) << "shrinking";
}

// At 60 frames a second 0.04 s is 2.4 frames and 0.09 s is 5.4, so the wait ends on the 3rd and
// the 6th frame.
INSTANTIATE_TEST_SUITE_P(Speeds, FocusPaceTest,
                         ::testing::Values(PaceCase{0.0f, 1}, PaceCase{0.04f, 3}, PaceCase{0.09f, 6}),
                         [](const auto& info) { return "Every" + std::to_string(info.param.framesPerStep) + "Frames"; });

/// A camera on a rig, shaken in its local space.
class ShakeTest : public cv::test::EngineTest {
protected:
    ShakeTest() {
        SceneObject& view = engine.CreateObject("view");
        view.GetTransform().SetLocalPosition(rest);
        shake = &view.AddComponent<CameraShake>();
        shake->duration = 0.5f;
        shake->magnitude = 1.0f;
    }
    Vec2 Position() const { return shake->GetTransform().LocalPosition(); }

    // Has its initializer here, so it is set before the constructor body uses it.
    const Vec2 rest{1.0f, 2.0f};
    CameraShake* shake = nullptr;
};

TEST_F(ShakeTest, DisplacesThenReturnsToRest) {
    shake->ShakeCamera();
    Step(3);
    EXPECT_NE(Position(), rest);
    // Outlasts the 0.5 s shake. The comparison that follows is exact: the rest position must be
    // restored, not just approached.
    StepSeconds(0.6f);
    EXPECT_EQ(Position(), rest);
}

TEST_F(ShakeTest, ZeroDurationMovesNothingAndEndsAtOnce) {
    shake->duration = 0.0f;
    shake->ShakeCamera();
    EXPECT_EQ(Position(), rest);
    // No frame has been stepped, so the shake has to finish inside the call itself.
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

// Hits come in quick runs during an attack; the camera must come back to rest after all of them.
TEST_F(ShakeTest, ShakesThatInterruptEachOtherAllReturnToTheFirstRest) {
    // Each new shake starts while the camera is still displaced. If it took that position as its
    // rest, the camera would drift a little with every hit.
    for (int hit = 0; hit < 20; ++hit) {
        shake->ShakeCamera();
        Step(3);
        ASSERT_NE(Position(), rest) << "displaced while shaking";
    }
    StepSeconds(0.6f);
    EXPECT_EQ(Position(), rest);
    shake->GetTransform().SetLocalPosition({3, 4});  // a new rest once the shakes are over
    shake->ShakeCamera();
    StepSeconds(0.6f);
    EXPECT_EQ(Position(), (Vec2{3, 4}));
}

struct ParallaxCase {
    bool disableVertical;
    Vec2 layerMoved;
};

class ParallaxTest : public cv::test::EngineTest, public ::testing::WithParamInterface<ParallaxCase> {};

TEST_P(ParallaxTest, LayerFollowsAFractionOfTheCamera) {
    SceneObject* camera = nullptr;
    SceneObject* layer = nullptr;
    {
        cv::BuildScope scope(engine);
        engine.CreateObject("pump").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
        camera = &engine.CreateObject("camera");
        camera->AddComponent<cv::Camera>();
        camera->GetTransform().SetPosition({1, 1});
        layer = &engine.CreateObject("layer");
        auto& p = layer->AddComponent<ParallaxSystem>();
        p.parallaxStrength = 0.5f;
        p.disableVerticalParallax = GetParam().disableVertical;
        layer->AddComponent<VeskCacheInstallMachine>();
    }
    // The first frame lets the layer take the camera's (1, 1) as its starting point, so that only
    // later movement counts.
    Step();
    camera->GetTransform().SetPosition({5, -3});
    Step();
    // The camera moved by (4, -4), and at strength 0.5 the layer follows by (2, -2). With the
    // vertical part disabled its y stays 0.
    EXPECT_EQ(layer->GetTransform().Position(), GetParam().layerMoved);
}

INSTANTIATE_TEST_SUITE_P(Axes, ParallaxTest,
                         ::testing::Values(ParallaxCase{false, {2.0f, -2.0f}}, ParallaxCase{true, {2.0f, 0.0f}}));

}  // namespace
