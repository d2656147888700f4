/*
 * Feeds stick positions to the player's movement and checks what follows: the velocity, the flying
 * flag, the sprite's flip, the jetpack lights and fires, and the pose of the drill. Tests of a
 * single reaction call Steer and read the result at once, without stepping the engine; tests of
 * real travel use HoldStick and then run physics steps. SetUp builds the scene before the test
 * body starts, so a setting that must be in place earlier needs a fixture that overrides SetUp and
 * calls Build itself.
 */
#include <optional>

#include "Improvements.h"
#include "PlayerTestScene.h"
#include "render/Animator.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"

namespace {

using cv::SceneObject;
using cv::Vec2;

class MovementTest : public cv::test::PlayerTestScene {
protected:
    void SetUp() override { Build(); }

    bool Flying() { return Movement().animator->GetBool(PlayerMovement::IsFlying); }
    /// The fires that are playing, by index.
    std::vector<int> PlayingFires() {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            if (Movement().jetpackFire[i]->IsPlaying()) out.push_back(i);
        return out;
    }
    /// The pose whose marker the drill stands on, if any.
    std::optional<int> DrillPose() {
        const cv::Transform& drill = Movement().drill->GetTransform();
        for (int i = 0; i < 4; ++i) {
            const cv::Transform& marker = Movement().drillStates[i]->GetTransform();
            // The drill's place relative to its parent is compared with the marker's world
            // position, since the markers serve as offsets from the miner. The comparison is
            // exact: a drill that is merely near a marker has no pose.
            if (drill.LocalPosition() == marker.Position() && drill.LocalRotation() == marker.Rotation()) return i;
        }
        return std::nullopt;
    }
    // Includes the landing upgrade's bonus but not a boost bought in the shop, which the travel
    // test adds by itself.
    float Speed() { return Movement().speed; }
};

struct SteerCase {
    const char* name;
    Vec2 stick;
    // A unit vector, or zero for a released stick. The tilt does not scale the speed: stick {0.2,
    // 0} expects {1, 0}, the same as a full push, and {0, 0.7} expects {0, 1}.
    Vec2 direction;  // of the velocity, times the speed
    bool flying;
    bool facingLeft;
    // The lights are opposite to the direction of flight: going right turns on the left one, going
    // left the right one, and without sideways input both stay dark.
    bool leftLight;
    bool rightLight;
    // The complete list, so a fire that plays in addition to the right one fails the case too.
    std::vector<int> fires;
    int pose;
};

class SteerTest : public MovementTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerTest, OneFrameOfStickInput) {
    const SteerCase& c = GetParam();
    // One call does it all: velocity, lights, fire and pose are read straight after it, with no
    // engine step between.
    Movement().Steer(c.stick);

    EXPECT_NEAR(Movement().MoveVelocity().x, c.direction.x * Speed(), 1e-5f);
    EXPECT_NEAR(Movement().MoveVelocity().y, c.direction.y * Speed(), 1e-5f);
    EXPECT_EQ(Flying(), c.flying);
    EXPECT_EQ(Movement().sprite->FlipX(), c.facingLeft);
    EXPECT_EQ(Movement().jetpackLightLeft->ActiveSelf(), c.leftLight);
    EXPECT_EQ(Movement().jetpackLightRight->ActiveSelf(), c.rightLight);
    EXPECT_EQ(PlayingFires(), c.fires);
    EXPECT_EQ(DrillPose(), std::optional<int>(c.pose));
}

// The drill starts in the right pose (0), where a case without a pose change leaves it.
INSTANTIATE_TEST_SUITE_P(
    Sticks, SteerTest,
    ::testing::Values(SteerCase{"SlightRight", {0.2f, 0}, {1, 0}, true, false, true, false, {0}, 0},
                      SteerCase{"FullRight", {1, 0}, {1, 0}, true, false, true, false, {0}, 0},
                      SteerCase{"Left", {-1, 0}, {-1, 0}, true, true, false, true, {1}, 1},
                      SteerCase{"RightAndSteeplyUp", {0.6f, 0.8f}, {0.6f, 0.8f}, true, false, true, false, {3}, 2},
                      SteerCase{"StraightDown", {0, -1}, {0, -1}, false, false, false, false, {2}, 3},
                      SteerCase{"UpButNotSteep", {0, 0.7f}, {0, 1}, false, false, false, false, {}, 0},
                      SteerCase{"Released", {0, 0}, {0, 0}, false, false, false, false, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Pushing straight down starts fire 2 and puts the drill in pose 3. The zero stick then clears the
// velocity but selects no new fire or pose, so both stay as they were.
TEST_F(MovementTest, ReleasingTheStickKeepsTheLastFireAndPose) {
    Movement().Steer({0, -1});
    Movement().Steer({0, 0});
    EXPECT_EQ(Movement().MoveVelocity(), Vec2{});
    EXPECT_FALSE(Flying());
    EXPECT_EQ(PlayingFires(), std::vector<int>{2});
    EXPECT_EQ(DrillPose(), std::optional<int>(3));
}

struct ReleaseCase {
    const char* name;
    Vec2 flying;   // the stick while flying sideways
    Vec2 release;  // then: no sideways input, whatever the vertical one
};

class ReleaseFromFlightTest : public MovementTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Without sideways input the miner stops flying and both jetpack lights go out.
TEST_P(ReleaseFromFlightTest, NoSidewaysInputEndsTheFlightAndTheLights) {
    Movement().Steer(GetParam().flying);
    ASSERT_TRUE(Flying());
    // Guards the test against passing for nothing: a light must be on before its going out means
    // anything.
    ASSERT_TRUE(Movement().jetpackLightLeft->ActiveSelf() || Movement().jetpackLightRight->ActiveSelf());
    Movement().Steer(GetParam().release);
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(Movement().jetpackLightLeft->ActiveSelf());
    EXPECT_FALSE(Movement().jetpackLightRight->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Releases, ReleaseFromFlightTest,
                         ::testing::Values(ReleaseCase{"RightThenLetGo", {1, 0}, {0, 0}},
                                           ReleaseCase{"LeftThenLetGo", {-1, 0}, {0, 0}},
                                           ReleaseCase{"RightThenGentlyUp", {0.6f, 0.1f}, {0, 0.5f}},
                                           ReleaseCase{"LeftThenStraightDown", {-0.9f, 0}, {0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrillFlipCase {
    const char* name;
    float x;
    // The limit applies to the size of x, so left and right behave alike: 0.69 clears the flip,
    // 0.71 keeps it, and so does 0, which is no sideways input.
    bool flippedAfter;  // the drill picture was flipped vertically before the frame
};

class DrillFlipTest : public MovementTest, public ::testing::WithParamInterface<DrillFlipCase> {};

// Only a sideways stick that is not steep straightens a vertically flipped drill picture; the
// bounds are compared with the input widened, so 0.7f (just below 0.7) still counts as not steep.
TEST_P(DrillFlipTest, AShallowSidewaysStickStraightensTheDrill) {
    cv::SpriteRenderer& drill = *TheMiner().drillSR;
    // The flip is set by hand so that a Steer which leaves the picture alone can be told from one
    // that straightens it.
    drill.SetFlipY(true);
    Movement().Steer({GetParam().x, 0});
    EXPECT_EQ(drill.FlipY(), GetParam().flippedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, DrillFlipTest,
    ::testing::Values(DrillFlipCase{"SlightRight", 0.2f, false}, DrillFlipCase{"SlightLeft", -0.2f, false},
                      DrillFlipCase{"JustShallowRight", 0.69f, false}, DrillFlipCase{"JustShallowLeft", -0.69f, false},
                      DrillFlipCase{"PointSevenRight", 0.7f, false}, DrillFlipCase{"PointSevenLeft", -0.7f, false},
                      DrillFlipCase{"SteepRight", 0.71f, true}, DrillFlipCase{"SteepLeft", -0.71f, true},
                      DrillFlipCase{"FullRight", 1.0f, true}, DrillFlipCase{"FullLeft", -1.0f, true},
                      DrillFlipCase{"NoSideways", 0.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, BattleModeStopsTheMinerInThePhysicsSteps) {
    HoldStick({1, 0});
    ASSERT_GT(Movement().MoveVelocity().x, 0.0f);
    // Battle mode alone, without the frozen body that the battle-mode button adds: the physics
    // steps themselves must not move the miner.
    TheMiner().SetBattleMode(true);
    const Vec2 at = TheMiner().GetTransform().Position();
    // Thirty steps of 0.02 s give 0.6 s of game time, ample for a velocity still applied to show
    // as a shift.
    Step(30, 0.02f);
    EXPECT_NEAR(TheMiner().GetTransform().Position().x, at.x, 1e-4f);
    EXPECT_NEAR(TheMiner().GetTransform().Position().y, at.y, 1e-4f);
}

TEST_F(MovementTest, LowGraphicsNeverTouchesTheFire) {
    Movement().Steer({1, 0});
    DataBase::DB::Access->SetGraphicsQuality(DataBase::DB::LowGraphicsQuality);
    // With normal graphics a steep upward stick would switch to fire 3. Here fire 0 from the first
    // call must go on playing, while the flip, the light and the pose still follow the new stick.
    Movement().Steer({-1, 1});
    EXPECT_EQ(PlayingFires(), std::vector<int>{0});
    EXPECT_TRUE(Movement().sprite->FlipX());
    EXPECT_TRUE(Movement().jetpackLightRight->ActiveSelf());
    EXPECT_EQ(DrillPose(), std::optional<int>(2));
}

TEST_F(MovementTest, TheDrillStaysOnTheMinerWhereverItFlies) {
    HoldStick({0, -1});
    Step(60);
    // The offset from the miner after a second of downward input; it must still equal the down
    // marker's position, however far the miner has moved.
    const Vec2 grip = Movement().drill->GetTransform().Position() - TheMiner().GetTransform().Position();
    EXPECT_NEAR(grip.x, Movement().drillStates[PlayerMovement::PoseDown]->GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(grip.y, Movement().drillStates[PlayerMovement::PoseDown]->GetTransform().Position().y, 1e-4f);
}

TEST_F(MovementTest, TheStickFliesTheMinerAtBaseSpeedPlusBoughtBoost) {
    SceneObject& shop = engine.CreateObject("Shop");
    Improvements& improvements = shop.AddComponent<Improvements>();
    improvements.boostValue = 0.5f;
    improvements.ApplySpeedBoost();
    HoldStick({0.3f, 0});
    // Read after the stick is held, so the distance covers the sixty steps alone.
    const float x = TheMiner().GetTransform().Position().x;
    Step(60, 0.02f);
    // Sixty steps of 0.02 s are 1.2 s. The slight tilt of 0.3 still gives full speed, and the
    // tolerance of 0.05 allows for the start of the movement.
    EXPECT_NEAR(TheMiner().GetTransform().Position().x - x, (Speed() + 0.5f) * 1.2f, 0.05f);
}

/// Builds in the test, after choosing the landing upgrade.
class LandingUpgradeTest : public MovementTest, public ::testing::WithParamInterface<int> {
protected:
    // Left empty on purpose: the inherited SetUp would build the scene before the test has set the
    // upgrade.
    void SetUp() override {}
};

TEST_P(LandingUpgradeTest, OnlyTheFirstUpgradeAddsSpeed) {
    landing.chosenUpgrade = GetParam();
    Build();
    // Written out here instead of read from the component, so a changed base speed fails the test.
    // Upgrade 0 expects 4.6; -1, 1 and 2 expect 4.0.
    const float designed = 4.0f;
    EXPECT_FLOAT_EQ(Speed(), GetParam() == 0 ? designed + 0.6f : designed);
}

INSTANTIATE_TEST_SUITE_P(Upgrades, LandingUpgradeTest, ::testing::Values(-1, 0, 1, 2));

}  // namespace
