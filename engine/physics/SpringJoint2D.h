#pragma once
#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

class b2DistanceJoint;
class b2Joint;

namespace cv {

class PhysicsWorld;
class RigidBody2D;
namespace physics {
class DestructionRelay;
}

/// A spring between the rigid body on its own object and a connected body (any object's), or a world
/// point when there is none. It pulls the anchors towards the distance apart, with a stiffness given
/// as a frequency and a damping ratio; frequency 0 makes a rigid rod. It enters the world at the next
/// physics step once both bodies are in it.
class SpringJoint2D : public Behaviour {
public:
    RigidBody2D* ConnectedBody() const;
    /// Another body, or none to hang on the world point ConnectedAnchor().
    void SetConnectedBody(Ref<RigidBody2D> body);
    /// Local to the own body (world units).
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    /// Local to the connected body, or a world point when there is none.
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    /// World units between the anchors at rest.
    float Distance() const { return distance_; }
    void SetDistance(float distance);
    /// Hertz; 0 is rigid.
    float Frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float DampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    /// When on, the distance becomes the anchors' distance at the moment the joint is made.
    bool AutoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool on) { autoConfigureDistance_ = on; }

    bool InWorld() const { return joint_ != nullptr; }

    /// Asks to be made at the next physics step.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class physics::DestructionRelay;

    /// Makes the Box2D joint; false while one of the bodies is not in the world.
    bool TryCreate(PhysicsWorld& world);
    void DestroyJoint(PhysicsWorld& world);
    /// Leaves the world and waits to be made again, with another body or anchors.
    void Remake();
    void ApplySpring();
    /// Box2D destroyed the joint with one of its bodies.
    void OnJointLost(b2Joint* joint);
    void ForgetWorld() { joint_ = nullptr; }

    Ref<RigidBody2D> connected_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    float distance_ = 0.0f;
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
    bool autoConfigureDistance_ = false;

    b2DistanceJoint* joint_ = nullptr;  // owned by the Box2D world
};

}  // namespace cv
