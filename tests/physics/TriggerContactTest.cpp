/*
 * Drives colliders through the physics world step by step and checks which trigger and collision
 * events each side hears. The fixture's Box, Body and Log calls build a scene, Steps advances it,
 * and the logs write lines such as "Target:enter:Mover" into one shared journal that the tests
 * read back per object. Since that journal keeps growing, a test clears it before the phase it
 * wants to judge. Small behaviours defined here move bodies, destroy objects or fail inside a
 * contact hook, so that the event delivery is also tested while the scene changes under it.
 */
#include <algorithm>

#include "PhysicsTest.h"
#include "core/Time.h"

namespace cv {
namespace {

using test::ContactLog;
using test::PhysicsTest;
using Journal = std::vector<std::string>;

/// Moves its body kinematically by a fixed velocity every physics step.
class Mover : public Behaviour {
public:
    Mover(RigidBody2D& body, Vec2 velocity) : body_(body), velocity_(velocity) {}
    void FixedUpdate() override {
        // The position handed over is absolute, so each step adds its own share to where the body
        // is now. TriggerPassTest checks the sum after 70 steps, which holds only if the delta
        // time seen here is the physics step. A body that is already gone is skipped.
        if (RigidBody2D* b = body_.Get()) b->MovePosition(b->GetTransform().Position() + velocity_ * Time::DeltaTime());
    }

private:
    Ref<RigidBody2D> body_;
    Vec2 velocity_;
};

struct PassCase {
    const char* name;
    RigidBodyType2D moverType;
    // Exactly one side is a trigger: the target is created with the opposite of this flag.
    bool moverIsTrigger;
    bool targetHasKinematicBody;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// Box2D alone reports none of the kinematic cases; every one must give begin, a stay on every
// following step of the overlap, then one end, on both sides.
TEST_P(TriggerPassTest, BodyPassingThroughGetsBeginStayEveryStepAndEnd) {
    const PassCase& p = GetParam();
    BoxCollider2D& target = Box("Target", {0, 0}, {1, 1}, !p.moverIsTrigger);
    // Without this the target has no body of its own and belongs to the static world.
    if (p.targetHasKinematicBody) Body(target.Owner(), RigidBodyType2D::Kinematic);
    Log(target.Owner());
    BoxCollider2D& mover = Box("Mover", {-3, 0}, {0.5f, 0.5f}, p.moverIsTrigger);
    RigidBody2D& rb = Body(mover.Owner(), p.moverType, 0.0f);
    mover.Owner().AddComponent<Mover>(rb, Vec2{5, 0});
    Log(mover.Owner());

    std::vector<uint64_t> stayFrames;
    // Zero stands for "not seen". A second enter or exit would overwrite the first, and the stays
    // collected over the whole run would then no longer match the span between the two.
    uint64_t enterFrame = 0, exitFrame = 0;
    for (int i = 0; i < 70; ++i) {
        // Clearing before every single step ties each line found below to the current frame count.
        journal.clear();
        Steps(1);
        for (const std::string& line : journal) {
            if (line == "Target:enter:Mover") enterFrame = Time::FrameCount();
            if (line == "Target:stay:Mover") stayFrames.push_back(Time::FrameCount());
            if (line == "Target:exit:Mover") exitFrame = Time::FrameCount();
        }
        EXPECT_EQ(EntriesOf("Target").size(), EntriesOf("Mover").size()) << "both sides hear every event";
    }
    ASSERT_GT(enterFrame, 0u) << p.name;
    // Fatal, because the differences below are unsigned: an exit frame still at 0 would wrap round
    // to a huge number.
    ASSERT_GT(exitFrame, enterFrame) << p.name;
    EXPECT_GT(exitFrame - enterFrame, 10u) << "the overlap lasts about 15 steps";
    // An enter at frame 20 and an exit at frame 35 need 35 - 20 - 1 = 14 stays, on frames 21 to
    // 34. The count together with the first and last frame shows that there is no stay on the
    // enter or exit step itself.
    ASSERT_EQ(stayFrames.size(), exitFrame - enterFrame - 1) << "a stay on every step in between";
    EXPECT_EQ(stayFrames.front(), enterFrame + 1);
    EXPECT_EQ(stayFrames.back(), exitFrame - 1);
    // The mover's Start comes before the first step, so it moved in all 70.
    EXPECT_NEAR(mover.GetTransform().Position().x, -3 + 70 * 5 * PhysicsStep, 1e-3f) << "the move is exact";
}

INSTANTIATE_TEST_SUITE_P(
    BodyTypes, TriggerPassTest,
    ::testing::Values(PassCase{"kinematic solid into static trigger", RigidBodyType2D::Kinematic, false, false},
                      PassCase{"kinematic trigger over static block", RigidBodyType2D::Kinematic, true, false},
                      PassCase{"kinematic into kinematic trigger", RigidBodyType2D::Kinematic, false, true},
                      PassCase{"dynamic into static trigger", RigidBodyType2D::Dynamic, false, false}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so the
        // spaces have to go.
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(PhysicsTest, ContactNamesTheOtherSide) {
    BoxCollider2D& zone = Box("Zone", {0, 0}, {2, 2}, true);
    ContactLog& zoneLog = Log(zone.Owner());
    BoxCollider2D& bullet = Box("Bullet", {0, 0}, {0.2f, 0.2f});
    RigidBody2D& rb = Body(bullet.Owner(), RigidBodyType2D::Kinematic);
    ContactLog& bulletLog = Log(bullet.Owner());
    // The boxes overlap from the start, so one step is enough to fill the last contact of both
    // logs.
    Steps(1);
    EXPECT_EQ(zoneLog.last.otherCollider.Get(), &bullet);
    EXPECT_EQ(zoneLog.last.otherObject.Get(), &bullet.Owner());
    EXPECT_EQ(zoneLog.last.otherBody.Get(), &rb);
    EXPECT_EQ(bulletLog.last.otherTag, "Zone");
    EXPECT_FALSE(bulletLog.last.otherBody) << "the zone belongs to the static world";
}

// A contact of a child collider is heard twice on its side: by the object that holds the collider
// and by the parent that holds the body. Both are logged to show that they get the same lines.
TEST_F(PhysicsTest, BodyOnParentHearsContactsOfChildCollider) {
    SceneObject& miner = engine.CreateObject("Miner");
    Body(miner, RigidBodyType2D::Kinematic);
    Log(miner);
    SceneObject& drill = engine.CreateObject("Drill", &miner);
    // Journal lines name the other side by tag, and Block must see this one and not the tag of the
    // parent with the body.
    drill.SetTag("Drill");
    drill.GetTransform().SetLocalPosition({1, 0});
    drill.AddComponent<BoxCollider2D>().SetTrigger(true);
    Log(drill);
    Log(Box("Block", {1.2f, 0}).Owner());
    Steps(2);
    EXPECT_EQ(EntriesOf("Drill"), (Journal{"enter:Block", "stay:Block"}));
    EXPECT_EQ(EntriesOf("Miner"), (Journal{"enter:Block", "stay:Block"}));
    EXPECT_EQ(EntriesOf("Block"), (Journal{"enter:Drill", "stay:Drill"})) << "the tag of the collider's own object";
}

// The ways differ in who can still listen: switching off the collider leaves its object active,
// the other two silence the object as well.
enum class SwitchOff { Collider, Object, Destroy };

class SwitchOffTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(SwitchOffTest, SwitchingTheTriggerOffMidOverlapSendsEnd) {
    BoxCollider2D& trigger = Box("Trigger", {0, 0}, {2, 2}, true);
    Log(trigger.Owner());
    BoxCollider2D& crate = Box("Crate", {0, 0}, {0.5f, 0.5f});
    Body(crate.Owner(), RigidBodyType2D::Dynamic, 0.0f);
    Log(crate.Owner());
    Steps(3);
    ASSERT_EQ(EntriesOf("Crate"), (Journal{"enter:Trigger", "stay:Trigger", "stay:Trigger"}));
    // Cleared before the switch, so an end counts whether it is sent at once or in a later step.
    journal.clear();

    switch (GetParam()) {
        case SwitchOff::Collider: trigger.SetEnabled(false); break;
        case SwitchOff::Object: trigger.Owner().SetActive(false); break;
        case SwitchOff::Destroy: engine.Destroy(trigger.Owner()); break;
    }
    // Three steps rather than one, to show that the end comes a single time and no stay follows
    // it.
    Steps(3);
    EXPECT_EQ(EntriesOf("Crate"), (Journal{"exit:Trigger"}));
    const Journal own = GetParam() == SwitchOff::Collider ? Journal{"exit:Crate"} : Journal{};
    EXPECT_EQ(EntriesOf("Trigger"), own) << "only a still active object hears its own end";
    EXPECT_EQ(world.OverlapCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchOffTest,
                         ::testing::Values(SwitchOff::Collider, SwitchOff::Object, SwitchOff::Destroy));

TEST_F(PhysicsTest, StaticTriggerMovedByCodeFindsTheBody) {
    BoxCollider2D& crate = Box("Crate", {5, 0}, {0.5f, 0.5f});
    Body(crate.Owner(), RigidBodyType2D::Dynamic, 0.0f);
    Log(crate.Owner());
    BoxCollider2D& zone = Box("Zone", {0, 0}, {1, 1}, true);
    Seconds(2.0f);  // long enough for a resting body to fall asleep in Box2D
    EXPECT_TRUE(journal.empty());
    // The crate is asleep by now and the zone has no body, so the new overlap has to be noticed
    // from the changed transform alone, within one step.
    zone.GetTransform().SetPosition({5, 0});
    Steps(1);
    EXPECT_EQ(EntriesOf("Crate"), (Journal{"enter:Zone"}));
}

/// Destroys its own object and the other side of the first contact it hears.
class Demolisher : public Behaviour {
public:
    void OnTriggerEnter2D(const Contact2D& c) override { DestroyBoth(c); }
    void OnCollisionEnter2D(const Contact2D& c) override { DestroyBoth(c); }
    void DestroyBoth(const Contact2D& c) {
        // The other object may be gone already, hence the check. The own object goes last, so
        // nothing of this component is used after its destruction has been requested.
        if (SceneObject* other = c.otherObject.Get()) GetEngine().Destroy(*other);
        GetEngine().Destroy(Owner());
    }
};

class DemolitionTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// The parameter makes the floor a trigger or a solid, which decides which of the two Demolisher
// hooks fires when the crate falls onto it.
TEST_P(DemolitionTest, HandlerDestroyingBothObjectsOfAContact) {
    const bool trigger = GetParam();
    BoxCollider2D& floor = Box("Floor", {0, 0}, {4, 1}, trigger);
    floor.Owner().AddComponent<Demolisher>();
    BoxCollider2D& crate = Box("Crate", {0, 1.5f}, {0.5f, 0.5f});
    Body(crate.Owner(), RigidBodyType2D::Dynamic);
    Log(crate.Owner());
    // A bystander in the same contact phase keeps hearing its own events.
    BoxCollider2D& zone = Box("Zone", {10, 0}, {2, 2}, true);
    Log(zone.Owner());
    BoxCollider2D& drone = Box("Drone", {10, 0}, {0.5f, 0.5f});
    Body(drone.Owner(), RigidBodyType2D::Kinematic);

    // Handles rather than the references above, because they turn empty on destruction and can
    // still be tested afterwards.
    Ref<SceneObject> floorRef = &floor.Owner(), crateRef = &crate.Owner();
    // The bound lets the test fail instead of running forever if the crate never reaches the
    // floor.
    for (int i = 0; i < 100 && floorRef; ++i) Steps(1);
    EXPECT_FALSE(floorRef);
    EXPECT_FALSE(crateRef);
    journal.clear();
    Steps(5);
    EXPECT_TRUE(EntriesOf("Crate").empty()) << "a destroyed object hears nothing more";
    // Five steps give five stays and no second enter, so the overlap of the bystanders went
    // through the destruction unbroken.
    EXPECT_EQ(EntriesOf("Zone"), Journal(5, "stay:Drone"));
    EXPECT_EQ(world.BodyCount(), 2) << "only the zone and the drone are left";
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(TriggerOrSolid, DemolitionTest, ::testing::Bool());

/// Reads through a handle in its trigger hook; the handle is empty.
class OrphanHandler : public Behaviour {
public:
    // The partner is never set, so this access fails in the middle of the hook.
    void OnTriggerEnter2D(const Contact2D&) override { ++partner->entered; }
    int entered = 0;
    Ref<OrphanHandler> partner;
};

TEST_F(PhysicsTest, EmptyHandleInAContactIsLoggedWithTheObjectAndContactsGoOn) {
    BoxCollider2D& zone = Box("Zone", {0, 0}, {2, 2}, true);
    // Added before the log on purpose: the log is then the next behaviour in line, and its entry
    // proves that the failure stopped only this one hook.
    zone.Owner().AddComponent<OrphanHandler>();
    Log(zone.Owner());
    BoxCollider2D& faller = Box("Faller", {0, 0.5f});
    Body(faller.Owner(), RigidBodyType2D::Dynamic);
    Log(faller.Owner());
    Steps(2);
    EXPECT_EQ(EntriesOf("Zone").front(), "enter:Faller") << "the next behaviour of the object still heard it";
    EXPECT_EQ(EntriesOf("Faller").front(), "enter:Zone");
    // One error for two steps, as the failing behaviour overrides the enter hook only and the
    // second step brings a stay.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OnTriggerEnter2D of 'Zone'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("empty handle to"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace cv
