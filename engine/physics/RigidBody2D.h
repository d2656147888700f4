#pragma once
#include <optional>

#include "RigidbodyConstraints2D.h"
#include "core/Behaviour.h"
#include "core/Math.h"

class b2Body;

namespace cv {

class PhysicsWorld;
class SceneObject;

enum class RigidBodyType2D { Dynamic, Kinematic, Static };

/// A Box2D body that moves its scene object. Colliders on the object and its children move with it.
/// Moving the object's transform by code teleports the body at the next step; after each step the
/// body writes its position and rotation back to the transform. Values set while the body is not in
/// the world are kept and applied when it enters.
class RigidBody2D : public Behaviour {
public:
    RigidBodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidBodyType2D type);

    /// World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Kilograms, whatever the colliders' sizes (dynamic bodies only).
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    RigidbodyConstraints2D Constraints() const { return constraints_; }
    /// A frozen axis holds under impulses, forces and contacts; changeable at any time.
    void SetConstraints(RigidbodyConstraints2D constraints);

    /// Changes the velocity at once by impulse / mass (newton seconds, at the centre of mass).
    void AddImpulse(Vec2 impulse);
    /// Pushes during the next physics step (newtons, at the centre of mass).
    void AddForce(Vec2 force);
    /// Moves to the world position during the next physics step, as a velocity for that one step, so
    /// contacts along the way are seen; the body's own velocity is kept.
    void MovePosition(Vec2 position);

    /// The body exists in the Box2D world.
    bool InWorld() const { return body_ != nullptr; }

    /// Creates the Box2D body at the transform and takes over the static colliders below it.
    void OnEnable() override;
    /// Removes the body; its colliders fall back to the static world if they stay on.
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class BoxCollider2D;
    friend class SpringJoint2D;

    /// Follows a transform moved by code, applies a pending move, mass and frozen axes.
    void BeforeStep(float seconds);
    /// Holds frozen axes, ends a move, and writes the body to the transform.
    void AfterStep();
    void MarkMassDirty() { massDirty_ = true; }
    void ApplyMass();
    void ForgetWorld() { body_ = nullptr; }
    void RememberTransform();
    /// Colliders of the subtree in the static world, which now move with this body.
    void TakeOverStaticColliders(SceneObject& object, PhysicsWorld& world);

    RigidBodyType2D type_ = RigidBodyType2D::Dynamic;
    Vec2 velocity_;  // while not in the world
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    std::optional<Vec2> pendingMove_;

    b2Body* body_ = nullptr;  // owned by the Box2D world
    bool massDirty_ = false;
    bool moving_ = false;
    Vec2 velocityBeforeMove_;
    Vec2 heldPosition_;  // where the frozen axes stay during a step
    Vec2 writtenPosition_;  // the transform as the body last left it
    Quat writtenRotation_;
};

}  // namespace cv
