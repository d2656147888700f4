/*
 * Steps the physics world frame by frame and checks how bodies, transforms and box colliders
 * answer. Tests build their objects mostly through the fixture's Box and Body helpers, advance
 * with Steps or Seconds at 0.02 s a step, then read back transforms, velocities, journal entries
 * or the world's body and fixture counts. Joining the world or a body is checked after a step,
 * while leaving it is checked at once. Gravity acts at scale 1 unless a test passes 0 to Body.
 */
#include "PhysicsTest.h"

namespace cv {
namespace {

using test::PhysicsTest;
using Journal = std::vector<std::string>;
using C = RigidbodyConstraints2D;

TEST_F(PhysicsTest, CollisionBeginReportsTheOtherTagOnce) {
    Log(Box("Ground", {0, 0}, {10, 1}).Owner());
    SceneObject& crate = engine.CreateObject("Crate");
    crate.GetTransform().SetPosition({0, 3});
    RigidBody2D& rb = Body(crate, RigidBodyType2D::Dynamic);
    // The crate carries the body and its child the collider, so one contact must reach both logs.
    // Ground has to hear the tag of the collider's object, not that of the body's object.
    SceneObject& shell = engine.CreateObject("Shell", &crate);
    shell.SetTag("Shell");
    shell.AddComponent<BoxCollider2D>();
    Log(crate);
    Log(shell);
    Seconds(2.0f);
    EXPECT_EQ(EntriesOf("Ground"), (Journal{"collide:Shell"}));
    EXPECT_EQ(EntriesOf("Shell"), (Journal{"collide:Ground"}));
    EXPECT_EQ(EntriesOf("Crate"), (Journal{"collide:Ground"})) << "the body's object hears its child's contacts";
    // The ground's top is at 0 + 0.5 and the shell's box reaches 0.5 below the crate's origin,
    // which gives 1.0.
    EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.05f) << "resting on the ground";
    EXPECT_NEAR(rb.Velocity().y, 0.0f, 1e-3f);
}

TEST_F(PhysicsTest, TransformMovedByCodeTeleportsTheBody) {
    SceneObject& crate = Box("Crate", {0, 0}).Owner();
    Body(crate, RigidBodyType2D::Dynamic);
    Steps(10);
    EXPECT_LT(crate.GetTransform().Position().y, -0.1f) << "the body drives the transform";
    crate.GetTransform().SetPosition({20, 50});
    Steps(1);
    EXPECT_NEAR(crate.GetTransform().Position().x, 20.0f, 1e-4f);
    // The wider tolerance in y leaves room for the fall within this one step; gravity adds nothing
    // in x.
    EXPECT_NEAR(crate.GetTransform().Position().y, 50.0f, 0.1f);
}

TEST_F(PhysicsTest, MassSetsHowFarAnImpulseMovesEvenBeforeTheFirstStep) {
    for (int stepsBefore : {1, 0}) {  // 0: pushed at once, as a piece thrown in its Start is
        SceneObject& crate = Box("Crate", {0, 0}, {2, 2}).Owner();
        RigidBody2D& rb = Body(crate, RigidBodyType2D::Dynamic, 0.0f);
        rb.SetMass(4.0f);
        // Steps(0) runs no frame, so in the second pass mass and impulse must work on a body that
        // was never stepped. Both passes expect 8 / 4 = 2, read before any further step.
        Steps(stepsBefore);
        rb.AddImpulse({8, 0});
        EXPECT_FLOAT_EQ(rb.Velocity().x, 2.0f) << "impulse / mass, whatever the box's area; steps before: " << stepsBefore;
        // Both passes build at the origin, so a crate left behind would overlap the next one.
        engine.Destroy(crate);
    }
}

struct FreezeCase {
    const char* name;
    RigidbodyConstraints2D constraints;
    bool holdsX;
    bool holdsY;
};

void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesHoldUnderImpulsesAndGravity) {
    const FreezeCase& p = GetParam();
    SceneObject& miner = Box("Miner", {0, 0}).Owner();
    RigidBody2D& rb = Body(miner, RigidBodyType2D::Dynamic);
    Steps(3);
    rb.SetConstraints(p.constraints);  // at run time, as when the miner enters battle mode
    // Taken after the freeze, because the three steps before it have already let the miner fall a
    // little.
    const Vec2 start = miner.GetTransform().Position();
    for (int i = 0; i < 30; ++i) {
        rb.AddImpulse({2, 3});
        Steps(1);
    }
    const Vec2 end = miner.GetTransform().Position();
    if (p.holdsX)
        EXPECT_FLOAT_EQ(end.x, start.x) << p.name;
    else
        EXPECT_GT(end.x, start.x + 1.0f) << p.name;
    // The upward pushes work against gravity, so a free y axis is only required to move by more
    // than 1, in either direction.
    if (p.holdsY)
        EXPECT_FLOAT_EQ(end.y, start.y) << p.name;
    else
        EXPECT_GT(std::abs(end.y - start.y), 1.0f) << p.name;
    // In the rows that held x, this push moves the miner sideways only if the constraint is really
    // lifted from the live body.
    rb.SetConstraints(C::None);
    rb.AddImpulse({2, 0});
    Steps(1);
    EXPECT_GT(rb.Velocity().x, 1.0f) << "released again";
}

INSTANTIATE_TEST_SUITE_P(Axes, FreezeTest,
                         ::testing::Values(FreezeCase{"x", C::FreezePositionX, true, false},
                                           FreezeCase{"y", C::FreezePositionY, false, true},
                                           FreezeCase{"xy", C::FreezePosition, true, true},
                                           FreezeCase{"rotation only", C::FreezeRotation, false, false}));

class RotationFreezeTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// A box dropped on its corner tips over unless its rotation is frozen.
TEST_P(RotationFreezeTest, TiltedBoxLandingOnItsCorner) {
    const bool frozen = GetParam();
    Box("Ground", {0, 0}, {20, 1});
    SceneObject& crate = Box("Crate", {0, 2}).Owner();
    crate.GetTransform().SetRotation(Quat::FromDegrees(30));
    RigidBody2D& rb = Body(crate, RigidBodyType2D::Dynamic);
    rb.SetConstraints(frozen ? C::FreezeRotation : C::None);
    Seconds(3.0f);
    const float degrees = crate.GetTransform().Rotation().Degrees();
    // A free box may come to rest on any side, so its angle must be near a multiple of 90. Adding
    // 1 before the remainder keeps angles just short of a multiple from wrapping: 89.5 gives 90.5,
    // then 0.5, which passes, while 30 gives 31 and fails.
    if (frozen)
        EXPECT_NEAR(degrees, 30.0f, 0.01f);
    else
        EXPECT_NEAR(std::fmod(std::abs(degrees) + 1.0f, 90.0f), 1.0f, 2.0f) << degrees << " degrees: lies flat";
}

INSTANTIATE_TEST_SUITE_P(FrozenOrFree, RotationFreezeTest, ::testing::Bool());

TEST_F(PhysicsTest, OnlySwitchedOnCollidersAreInTheWorld) {
    std::vector<BoxCollider2D*> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(&Box("Block", {float(i), 0}));
    // Switched off before the first step, so these 90 must never be counted; the ten left have no
    // RigidBody2D and add one body each.
    for (int i = 10; i < 100; ++i) blocks[i]->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(world.BodyCount(), 10);
    EXPECT_EQ(world.FixtureCount(), 10);
    for (int i = 10; i < 15; ++i) blocks[i]->SetEnabled(true);
    blocks[20]->Owner().SetActive(true);  // already active, collider still off
    Steps(1);
    EXPECT_EQ(world.FixtureCount(), 15);
    // Of the 15 fixtures one goes by deactivating its object and one by destroying it. No step
    // follows, so the count of 13 proves that neither waits for the next frame.
    blocks[0]->Owner().SetActive(false);
    engine.Destroy(blocks[1]->Owner());
    EXPECT_EQ(world.FixtureCount(), 13) << "leaving is immediate";
}

TEST_F(PhysicsTest, CollidersJoinTheirBodyWhateverTheOrderOfCreation) {
    SceneObject& crate = engine.CreateObject("Crate");
    BoxCollider2D& first = crate.AddComponent<BoxCollider2D>();
    Steps(1);
    ASSERT_TRUE(first.InWorld());
    EXPECT_EQ(first.AttachedBody(), nullptr) << "no body yet: the static world";
    RigidBody2D& rb = crate.AddComponent<RigidBody2D>();
    BoxCollider2D& second = crate.AddComponent<BoxCollider2D>();
    Steps(1);
    EXPECT_EQ(first.AttachedBody(), &rb);
    EXPECT_EQ(second.AttachedBody(), &rb);
    // A count of 1 also shows that the static body which held the first collider has gone after
    // the move to rb.
    EXPECT_EQ(world.BodyCount(), 1);
    EXPECT_EQ(world.FixtureCount(), 2);
    second.SetEnabled(false);
    EXPECT_EQ(world.FixtureCount(), 1);
    // Losing the body must not take the collider out of the world: after a step it stands there
    // without one. The second collider is still off, so the fixture count stays 1.
    rb.SetEnabled(false);
    Steps(1);
    EXPECT_EQ(first.AttachedBody(), nullptr) << "back in the static world";
    EXPECT_EQ(world.FixtureCount(), 1);
}

}  // namespace
}  // namespace cv
