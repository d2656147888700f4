/*
 * Checks which pairs of colliders report a contact, depending on body type, trigger flags and the
 * category and mask bits. A parameterized fixture sends a mover from x = -3 across a target at the
 * origin, with a behaviour pushing it each physics step, and then searches the target's journal
 * for the expected event. The same four pairs run twice, once with the mover masked off and once
 * with default filters, so silence in the first run cannot come from a pair that never reports. A
 * last test changes a mask while two boxes overlap.
 */
#include <algorithm>

#include "PhysicsTest.h"
#include "core/Time.h"

namespace cv {
namespace {

using test::PhysicsTest;

constexpr uint16_t Walls = 0x0001;
constexpr uint16_t Shots = 0x0004;

/// Moves its body toward +x kinematically every physics step.
class Pusher : public Behaviour {
public:
    explicit Pusher(RigidBody2D& body) : body_(body) {}
    void FixedUpdate() override {
        // At 0.02 s a step this is 0.1 units, so 1.4 s carries an unhindered mover 7 units, from
        // -3 to about 4.
        if (RigidBody2D* b = body_.Get()) b->MovePosition(b->GetTransform().Position() + Vec2{5.0f, 0.0f} * Time::DeltaTime());
    }

private:
    Ref<RigidBody2D> body_;
};

struct FilterCase {
    const char* name;
    RigidBodyType2D moverType;
    bool moverIsTrigger;
    bool targetIsTrigger;
    const char* event;  // what the target hears when the two meet
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FilterCase.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class CollisionFilterTest : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {
protected:
    /// A mover crossing x = 0 from the left, where the target stands; the target's log.
    BoxCollider2D& Cross(const FilterCase& c, BoxCollider2D*& target) {
        // The target gets no RigidBody2D, which makes it the static half of the pair.
        target = &Box("Target", {0, 0}, {1, 1}, c.targetIsTrigger);
        Log(target->Owner());
        BoxCollider2D& mover = Box("Mover", {-3, 0}, {0.5f, 0.5f}, c.moverIsTrigger);
        RigidBody2D& rb = Body(mover.Owner(), c.moverType, 0.0f);
        mover.Owner().AddComponent<Pusher>(rb);
        return mover;
    }
    // Searches the whole log, since stay and exit entries may follow the expected one.
    bool Heard(const char* event) const {
        const std::vector<std::string> entries = EntriesOf("Target");
        return std::find(entries.begin(), entries.end(), std::string(event) + ":Mover") != entries.end();
    }
    // Needs Cross to have run first: the lookup result is used without a null check.
    float MoverX() const { return engine.FindByName("Mover")->GetTransform().Position().x; }
};

// The kinematic cases go through the engine's own overlap scan, the dynamic ones through Box2D.
TEST_P(CollisionFilterTest, CollidersOutsideEachOthersMaskNeverMeet) {
    const FilterCase& c = GetParam();
    BoxCollider2D* target = nullptr;
    BoxCollider2D& mover = Cross(c, target);
    mover.SetCategory(Shots);
    // The complement is computed as int and cast back to 0xFFFE, all bits but Walls. The target
    // keeps its default category, which must be the Walls bit for this mask to exclude it.
    mover.SetCollidesWith(static_cast<uint16_t>(~Walls));

    Seconds(1.4f);

    EXPECT_FALSE(Heard(c.event));
    EXPECT_GT(MoverX(), 2.0f) << "passed the target unhindered";
}

TEST_P(CollisionFilterTest, ByDefaultEveryColliderMeetsEveryOther) {
    const FilterCase& c = GetParam();
    BoxCollider2D* target = nullptr;
    Cross(c, target);

    Seconds(1.4f);

    EXPECT_TRUE(Heard(c.event));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CollisionFilterTest,
    ::testing::Values(FilterCase{"SolidDynamicIntoSolidStatic", RigidBodyType2D::Dynamic, false, false, "collide"},
                      FilterCase{"TriggerDynamicIntoSolidStatic", RigidBodyType2D::Dynamic, true, false, "enter"},
                      FilterCase{"TriggerKinematicIntoSolidStatic", RigidBodyType2D::Kinematic, true, false, "enter"},
                      FilterCase{"SolidKinematicIntoTriggerStatic", RigidBodyType2D::Kinematic, false, true, "enter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AMaskChangedDuringAnOverlapEndsIt) {
    BoxCollider2D& zone = Box("Zone", {0, 0}, {2, 2}, true);
    Log(zone.Owner());
    BoxCollider2D& visitor = Box("Visitor", {0, 0}, {0.5f, 0.5f});
    Body(visitor.Owner(), RigidBodyType2D::Dynamic, 0.0f);
    Steps(2);
    ASSERT_EQ(EntriesOf("Zone").front(), "enter:Visitor");

    journal.clear();
    // An empty mask matches no category. The visitor stays where it is, so the exit can come only
    // from the filter change, and a further stay entry would fail the comparison.
    visitor.SetCollidesWith(0);
    Steps(2);

    EXPECT_EQ(EntriesOf("Zone"), std::vector<std::string>{"exit:Visitor"});
}

}  // namespace
}  // namespace cv
