#pragma once
#include <memory>
#include <vector>

#include "ContactRecorder.h"
#include "ContactTracker.h"
#include "DestructionRelay.h"
#include "UnsimulatedOverlapScan.h"
#include "core/Math.h"
#include "core/PhysicsStepper.h"
#include "core/Ref.h"

class b2Body;
class b2World;

namespace cv {

class BoxCollider2D;
class Engine;
class RigidBody2D;
class SpringJoint2D;

/// Owns the one Box2D world and runs the physics step for the engine: bring bodies and colliders in
/// line with their transforms, step Box2D, write the bodies back to their transforms, then deliver the
/// step's contacts. Only switched-on colliders have fixtures in the Box2D world, so switched-off ones
/// cost nothing per step. Create it before the physics components; it installs itself in the engine.
class PhysicsWorld final : public PhysicsStepper {
public:
    explicit PhysicsWorld(Engine& engine, Vec2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The living world, or nullptr.
    static PhysicsWorld* Current() { return current_; }

    /// World units per second squared.
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    /// One step of the given seconds; called by the engine after the per-step hooks.
    void Step(float seconds) override;

    /// What Box2D holds right now (colliders switched on since the last step are not in yet).
    int BodyCount() const;
    int FixtureCount() const;
    int ContactCount() const;
    /// Trigger pairs overlapping as of the last step.
    std::size_t OverlapCount() const { return tracker_.OverlapCount(); }

private:
    friend class BoxCollider2D;
    friend class RigidBody2D;
    friend class SpringJoint2D;

    b2World& Box2D() { return *world_; }
    physics::ContactTracker& Tracker() { return tracker_; }
    /// A body with no fixtures at the origin: the far end of a spring anchored to a world point.
    b2Body& Ground() { return *ground_; }

    void AddBody(RigidBody2D& body);
    void RemoveBody(RigidBody2D& body);
    /// Colliders and joints switched on wait here until the next step, when every body they may
    /// belong to has been created, whatever the order of the enable hooks.
    void QueueCollider(BoxCollider2D& collider);
    void QueueJoint(SpringJoint2D& joint);
    void Unqueue(BoxCollider2D& collider);
    void Unqueue(const SpringJoint2D& joint);
    void AddStaticCollider(BoxCollider2D& collider);
    void RemoveStaticCollider(const BoxCollider2D& collider);
    void AddChildCollider(BoxCollider2D& collider);
    void RemoveChildCollider(const BoxCollider2D& collider);

    void AttachQueued();
    /// Solid contacts that began; queued before the overlaps, which place them after trigger begins.
    void CollectCollisions();
    void CollectOverlaps();

    static inline PhysicsWorld* current_ = nullptr;

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    physics::ContactRecorder recorder_;
    physics::DestructionRelay relay_;
    physics::UnsimulatedOverlapScan scan_;
    physics::ContactTracker tracker_;

    std::vector<Ref<RigidBody2D>> bodies_;
    std::vector<Ref<BoxCollider2D>> staticColliders_;
    std::vector<Ref<BoxCollider2D>> childColliders_;  // on a child object of their body
    std::vector<Ref<BoxCollider2D>> queuedColliders_;
    std::vector<Ref<BoxCollider2D>> attaching_;  // the queue being worked through
    std::vector<Ref<SpringJoint2D>> queuedJoints_;
    std::vector<std::pair<b2Fixture*, b2Fixture*>> scanned_;  // kept to reuse its memory
    std::vector<physics::ContactTracker::Overlap> overlaps_;
};

}  // namespace cv
