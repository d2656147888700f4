#include "PhysicsTest.h"
#include "core/Time.h"

namespace cv {
namespace {

using test::PhysicsTest;

/// Drives its body toward -x kinematically every physics step, as the miner's steering does.
class LeftPusher : public Behaviour {
public:
    explicit LeftPusher(RigidBody2D& body) : body_(body) {}
    void FixedUpdate() override {
        if (RigidBody2D* b = body_.Get()) b->MovePosition(b->GetTransform().Position() + Vec2{-4.0f, 0.0f} * Time::DeltaTime());
    }

private:
    Ref<RigidBody2D> body_;
};

struct CornerCase {
    float cornerCut;
    float overlap;  // how far the mover's top reaches above the corner's lower edge
    bool passes;
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << "cut " << c.cornerCut << " overlap " << c.overlap; }

class CornerCutTest : public PhysicsTest, public ::testing::WithParamInterface<CornerCase> {};

// A block whose lower edge sits at y = 0.5, and a frictionless 0.7 x 0.85 box pushed left below it.
TEST_P(CornerCutTest, ABoxSlidesUnderACornerItOverlapsByLessThanItsCut) {
    const CornerCase& c = GetParam();
    Box("Corner", {-2.0f, 1.0f});
    BoxCollider2D& mover = Box("Mover", {0.0f, 0.5f - 0.425f + c.overlap}, {0.7f, 0.85f});
    mover.SetFriction(0.0f);
    mover.SetCornerCut(c.cornerCut);
    RigidBody2D& rb = Body(mover.Owner(), RigidBodyType2D::Dynamic, 0.0f);
    rb.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    mover.Owner().AddComponent<LeftPusher>(rb);

    Seconds(1.5f);

    const Vec2 at = mover.GetTransform().Position();
    EXPECT_EQ(at.x < -3.0f, c.passes) << "x " << at.x;
    if (c.passes) {
        EXPECT_LT(at.y + 0.425f, 0.5f + 0.01f) << "pressed down under the corner";
    }
}

INSTANTIATE_TEST_SUITE_P(Corners, CornerCutTest,
                         ::testing::Values(CornerCase{0.0f, 0.05f, false}, CornerCase{0.0f, 0.15f, false},
                                           CornerCase{0.2f, 0.03f, true}, CornerCase{0.2f, 0.1f, true},
                                           CornerCase{0.2f, 0.17f, true}));

TEST_F(PhysicsTest, ACutBoxKeepsItsOutlineOnAFlatFloor) {
    Box("Floor", {0.0f, -1.0f}, {10.0f, 1.0f});
    BoxCollider2D& box = Box("Cut", {0.0f, 0.0f}, {0.7f, 0.85f});
    box.SetCornerCut(0.2f);
    Body(box.Owner(), RigidBodyType2D::Dynamic, 1.0f).SetConstraints(RigidbodyConstraints2D::FreezeRotation);

    Seconds(2.0f);

    // Resting on the floor's top (y = -0.5), its centre stands half its height above.
    EXPECT_NEAR(box.GetTransform().Position().y, -0.5f + 0.425f, 0.02f);
}

}  // namespace
}  // namespace cv
