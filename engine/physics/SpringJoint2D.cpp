/*
 * Keeps a Box2D distance joint in line with the component's settings. Switching on, or changing an
 * anchor or the connected body, queues the component, and the world's step calls TryCreate until
 * both bodies are in the world. Distance, frequency and damping are changed on the existing joint
 * through ApplySpring. When a body takes the joint with it, OnJointLost queues the component
 * again.
 */
#include "SpringJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include <cfloat>
#include <utility>

#include "PhysicsHandle.h"
#include "PhysicsWorld.h"
#include "RigidBody2D.h"

namespace cv {

RigidBody2D* SpringJoint2D::ConnectedBody() const { return connected_.Get(); }

void SpringJoint2D::SetConnectedBody(Ref<RigidBody2D> body) {
    connected_ = body;
    Remake();
}

void SpringJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Remake();
}

void SpringJoint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    Remake();
}

// A rigid rod's limits equal its length, so ApplySpring must set them anew.
void SpringJoint2D::SetDistance(float distance) {
    distance_ = distance;
    if (!joint_) return;
    joint_->SetLength(distance);
    ApplySpring();
}

void SpringJoint2D::SetFrequency(float hertz) {
    frequency_ = hertz;
    if (joint_) ApplySpring();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    if (joint_) ApplySpring();
}

void SpringJoint2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->QueueJoint(*this);
}

void SpringJoint2D::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    world->Unqueue(*this);
    DestroyJoint(*world);
}

bool SpringJoint2D::TryCreate(PhysicsWorld& world) {
    RigidBody2D* own = GetComponent<RigidBody2D>();
    if (!own || !own->InWorld()) return false;
    b2Body* other = &world.Ground();
    if (RigidBody2D* connected = connected_.Get()) {
        if (!connected->InWorld()) return false;
        other = connected->body_;
    }
    b2DistanceJointDef def;
    def.bodyA = own->body_;
    def.bodyB = other;
    def.localAnchorA = {anchor_.x, anchor_.y};
    def.localAnchorB = {connectedAnchor_.x, connectedAnchor_.y};
    // Overwrites the stored distance: anchors at (0, 0) and (3, 4) give 5.
    if (autoConfigureDistance_)
        distance_ = b2Distance(def.bodyA->GetWorldPoint(def.localAnchorA), other->GetWorldPoint(def.localAnchorB));
    def.length = distance_;
    def.userData.pointer = physics::Pack(Id());
    joint_ = static_cast<b2DistanceJoint*>(world.Box2D().CreateJoint(&def));
    ApplySpring();
    return true;
}

void SpringJoint2D::ApplySpring() {
    float stiffness = 0.0f;
    float damping = 0.0f;
    if (frequency_ > 0.0f) {
        // Uses the bodies' masses, which BeforeStep has set by the time the step calls TryCreate.
        // A 2 kg body on the ground at 1 Hz gets a stiffness of 2 * (2 * pi)^2, about 79 N/m.
        b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, joint_->GetBodyA(), joint_->GetBodyB());
        joint_->SetMinLength(0.0f);
        joint_->SetMaxLength(FLT_MAX);
    } else {
        // Equal limits make Box2D hold the length exactly; open the top first so the bottom may rise.
        joint_->SetMaxLength(FLT_MAX);
        // When a rod grows from 2 to 3, a top still at 2 would cap the bottom at 2.
        joint_->SetMinLength(joint_->GetLength());
        joint_->SetMaxLength(joint_->GetLength());
    }
    joint_->SetStiffness(stiffness);
    joint_->SetDamping(damping);
    joint_->GetBodyA()->SetAwake(true);
}

void SpringJoint2D::DestroyJoint(PhysicsWorld& world) {
    // b2World::DestroyJoint does not notify the destruction listener, so OnJointLost does not
    // queue the component again from here.
    if (joint_) world.Box2D().DestroyJoint(std::exchange(joint_, nullptr));
}

void SpringJoint2D::Remake() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !IsActiveAndEnabled()) return;
    DestroyJoint(*world);
    world->QueueJoint(*this);
}

void SpringJoint2D::OnJointLost(b2Joint* joint) {
    if (joint != joint_) return;
    joint_ = nullptr;
    // The body is still being destroyed at this point, so the new joint waits for a step.
    if (IsActiveAndEnabled())
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->QueueJoint(*this);
}

}  // namespace cv
