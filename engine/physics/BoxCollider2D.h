#pragma once
#include <cstdint>
#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

class b2Body;
class b2Fixture;

namespace cv {

class PhysicsWorld;
class RigidBody2D;
namespace physics {
class DestructionRelay;
}

/// A box-shaped Box2D fixture on the nearest rigid body of its object or a parent; without one it
/// belongs to the static world and follows its transform when code moves it. Only while switched on
/// (enabled on an active object) does it exist in the Box2D world: it enters at the next physics step
/// and leaves at once when switched off, ending its contacts. A trigger reports overlaps and does not
/// push. Size and offset are in the object's local units (scaled by the object's scale).
/// Two colliders meet (touch, or report an overlap) only when each one's category is in the other's
/// mask; every collider starts in category 1 and meets all categories.
class BoxCollider2D : public Behaviour {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    /// 0 stops dead, 1 bounces back at full speed.
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    /// Cuts the box's corners at 45 degrees, this far along each edge in world units (at most half
    /// the shorter side): a box pushed against a block's corner slides past it on the cut.
    /// 0 (the default) keeps sharp corners.
    float CornerCut() const { return cornerCut_; }
    void SetCornerCut(float cut);
    /// The collider's category bits and the categories it meets; changes apply at once.
    uint16_t Category() const { return category_; }
    void SetCategory(uint16_t bits);
    uint16_t CollidesWith() const { return collidesWith_; }
    void SetCollidesWith(uint16_t mask);

    /// The rigid body this collider moves with; nullptr in the static world or outside the world.
    RigidBody2D* AttachedBody() const;
    bool InWorld() const { return fixture_ != nullptr; }

    /// Asks to enter the world at the next physics step.
    void OnEnable() override;
    /// Leaves the world; the other sides of its overlaps get their end events.
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody2D;
    friend class physics::DestructionRelay;

    void Attach(PhysicsWorld& world);
    void Detach(PhysicsWorld& world);
    /// Leaves the world and queues to enter again, with new settings or on another body.
    void Reattach(PhysicsWorld& world);
    void FollowTransform();
    /// Hands the category and mask to the fixture, which re-filters its contacts.
    void ApplyFilter();
    /// A collider on a child of its body: reshapes the fixture when the child moved on the body
    /// (a drill turning on the miner), keeping its contacts.
    void FollowBody();
    /// The box in the frame of the body it sits on.
    struct BodyShape {
        Vec2 centre;
        Vec2 half;
        float radians = 0.0f;
        bool operator==(const BodyShape&) const = default;
    };
    BodyShape ShapeOn(Vec2 bodyPosition, Quat bodyRotation) const;
    /// Box2D destroyed the fixture with its body.
    void OnFixtureLost(b2Fixture* fixture);
    void ForgetWorld();
    RigidBody2D* FindBody() const;

    Vec2 size_{1.0f, 1.0f};
    Vec2 offset_;
    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    float cornerCut_ = 0.0f;
    uint16_t category_ = 0x0001;
    uint16_t collidesWith_ = 0xFFFF;

    b2Fixture* fixture_ = nullptr;     // owned by the Box2D world
    b2Body* staticBody_ = nullptr;     // ours, in the static world only
    Ref<RigidBody2D> body_;
    bool queued_ = false;              // waits in the world's queue
    Vec2 staticPosition_;
    Quat staticRotation_;
    BodyShape childShape_;             // where a child collider sits on its body now
};

}  // namespace cv
