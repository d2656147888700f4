/*
 * Checks that a spring joint brings its object to the set distance from a world point or another
 * body, and keeps working when its target changes or disappears. The fixture supplies a weightless
 * box on a spring and kinematic posts to hang it on; tests connect the two, run several seconds so
 * the swing dies down, and measure the distance left. The last test uses a body without a
 * collider, under gravity.
 */
#include <cmath>

#include "PhysicsTest.h"
#include "physics/SpringJoint2D.h"

namespace cv {
namespace {

using test::PhysicsTest;

class SpringTest : public PhysicsTest {
protected:
    /// A floating resource at (4, 0) on a spring.
    SpringJoint2D& Resource(float distance) {
        SceneObject& o = Box("Resource", {4, 0}, {0.4f, 0.4f}).Owner();
        // Without gravity the spring is the only pull, so the resting distance is not shifted by
        // weight.
        Body(o, RigidBodyType2D::Dynamic, 0.0f);
        SpringJoint2D& spring = o.AddComponent<SpringJoint2D>();
        spring.SetDistance(distance);
        spring.SetFrequency(2.0f);
        spring.SetDampingRatio(0.7f);
        return spring;
    }
    /// A kinematic body somewhere else to hang springs on.
    RigidBody2D& Post(Vec2 at) {
        SceneObject& o = engine.CreateObject("Post");
        o.GetTransform().SetPosition(at);
        // A kinematic body is not moved by gravity or by the spring's pull, and with no collider
        // it lets the resource reach distance 0.
        return Body(o, RigidBodyType2D::Kinematic);
    }
    float DistanceTo(const SpringJoint2D& spring, Vec2 point) {
        return Vec2::Distance(spring.GetTransform().Position(), point);
    }
};

struct SpringCase {
    float distance;
    bool toBody;
};

void PrintTo(const SpringCase& c, std::ostream* os) {
    *os << "distance " << c.distance << (c.toBody ? " to a body" : " to a world point");
}

class SpringDistanceTest : public SpringTest, public ::testing::WithParamInterface<SpringCase> {};

TEST_P(SpringDistanceTest, SettlesAtItsDistance) {
    const SpringCase& p = GetParam();
    SpringJoint2D& spring = Resource(p.distance);
    // The resource starts about 5.1 units away, the root of 5² + 1², so it has to be pulled in for
    // both distances.
    const Vec2 anchor{-1, 1};
    if (p.toBody)
        spring.SetConnectedBody(&Post(anchor));
    else
        spring.SetConnectedAnchor(anchor);
    Seconds(6.0f);
    EXPECT_TRUE(spring.InWorld());
    EXPECT_NEAR(DistanceTo(spring, anchor), p.distance, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Distances, SpringDistanceTest,
                         ::testing::Values(SpringCase{0.0f, false}, SpringCase{2.0f, false}, SpringCase{0.0f, true},
                                           SpringCase{2.0f, true}));

// What a towed resource does when it reaches the converter.
TEST_F(SpringTest, SwitchesToAnotherBodyAndDistanceAtRunTime) {
    RigidBody2D& miner = Post({0, 0});
    RigidBody2D& converter = Post({0, -8});
    SpringJoint2D& spring = Resource(2.0f);
    spring.SetConnectedBody(&miner);
    Seconds(6.0f);
    ASSERT_NEAR(DistanceTo(spring, {0, 0}), 2.0f, 0.05f);
    // Body and distance change with no step between them, on a joint already in the world. The
    // resource must leave its rest 2 units from the miner and end on the converter, 8 units below.
    spring.SetConnectedBody(&converter);
    spring.SetDistance(0.0f);
    Seconds(6.0f);
    EXPECT_NEAR(DistanceTo(spring, {0, -8}), 0.0f, 0.05f);
    engine.Destroy(converter.Owner());
    // Gives the world two steps to deal with the lost body before the joint is checked.
    Steps(2);
    EXPECT_TRUE(spring.InWorld()) << "with its body gone it hangs on the world point";
}

}  // namespace
}  // namespace cv

namespace cv {
namespace {

// A body that has no collider at all still has a mass, so its spring behaves.
TEST_F(SpringTest, BodyWithoutColliderSettlesOnItsSpring) {
    // The second pass sets the frequency to 0, and the body must still end about 1 unit from the
    // anchor.
    for (float frequency : {2.0f, 0.0f}) {
        SceneObject& o = engine.CreateObject("Bare");
        o.GetTransform().SetPosition({3, 0});
        Body(o, RigidBodyType2D::Dynamic, 1.0f);
        SpringJoint2D& spring = o.AddComponent<SpringJoint2D>();
        spring.SetDistance(1.0f);
        spring.SetFrequency(frequency);
        spring.SetDampingRatio(0.7f);
        spring.SetConnectedAnchor({0, 0});
        Seconds(4.0f);
        const Vec2 at = o.GetTransform().Position();
        // Asserted first, so that a position spoilt by a missing mass is reported as such and not
        // as a wrong distance.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "frequency " << frequency;
        // Only the length is compared, because the body may still swing around the anchor. The
        // tolerance also covers the sag under gravity: at 2 Hz an acceleration of 10 would stretch
        // the spring by 10 / (4π)², about 0.06.
        EXPECT_NEAR(at.Length(), 1.0f, 0.15f) << "frequency " << frequency;
        engine.Destroy(o);
    }
}

}  // namespace
}  // namespace cv
