/*
 * Passes Box2D's notice of each joint or fixture lost with its body to the owning component; an id
 * that resolves to no live component is ignored.
 */
#include "DestructionRelay.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "BoxCollider2D.h"
#include "PhysicsHandle.h"
#include "SpringJoint2D.h"

namespace cv::physics {

void DestructionRelay::SayGoodbye(b2Joint* joint) {
    if (auto* spring = Resolve<SpringJoint2D>(joint->GetUserData().pointer)) spring->OnJointLost(joint);
}

void DestructionRelay::SayGoodbye(b2Fixture* fixture) {
    if (auto* collider = Resolve<BoxCollider2D>(fixture->GetUserData().pointer)) collider->OnFixtureLost(fixture);
}

}  // namespace cv::physics
