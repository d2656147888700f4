/*
 * Runs the Box2D world in step with the scene. Components register themselves or wait in queues;
 * Step attaches the waiting colliders, aligns bodies and colliders with their transforms, makes
 * the joints that can be made, simulates, and writes the bodies back. Contacts then come from the
 * recorder, Box2D's contact list and a scan of non-dynamic bodies, and go to the tracker, which
 * calls the handlers last. Box2D objects lead back to components through packed ids.
 */
#include "PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <utility>

#include "BoxCollider2D.h"
#include "PhysicsHandle.h"
#include "RigidBody2D.h"
#include "SpringJoint2D.h"
#include "core/Engine.h"
#include "core/Log.h"

namespace cv {

namespace {
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.Id() == item.Id(); });
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, Vec2 gravity)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))) {
    if (current_) Log::Error("a second physics world was created; the newest one is current");
    current_ = this;
    world_->SetContactListener(&recorder_);
    world_->SetDestructionListener(&relay_);
    // Box2D never updates a contact whose bodies both sleep, so a trigger switched on or moved onto
    // a resting body would stay silent. The game has a few dozen bodies: keeping them awake is cheap.
    world_->SetAllowSleeping(false);
    // A default definition is a static body at the origin, so local points on it equal world
    // points.
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    engine_.SetPhysics(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world (the engine frees them later): make them drop their pointers.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        if (auto* body = physics::Resolve<RigidBody2D>(b->GetUserData().pointer)) body->ForgetWorld();
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            if (auto* collider = physics::Resolve<BoxCollider2D>(f->GetUserData().pointer)) collider->ForgetWorld();
    }
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext())
        if (auto* joint = physics::Resolve<SpringJoint2D>(j->GetUserData().pointer)) joint->ForgetWorld();
    // Colliders still waiting may have no fixture, so the walk above misses them; a flag left set
    // would make a later world's QueueCollider ignore them.
    for (const Ref<BoxCollider2D>& r : queuedColliders_)
        if (BoxCollider2D* c = r.Get()) c->queued_ = false;
    // Freed by hand while the listeners, declared after it, still exist. b2World's destructor does
    // not call the destruction listener, hence the loops above.
    world_.reset();
    if (Engine::Current() == &engine_) engine_.SetPhysics(nullptr);
    // A newer world may have taken over: destroying A after B was created must leave B current.
    if (current_ == this) current_ = nullptr;
}

Vec2 PhysicsWorld::Gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) { world_->SetGravity({gravity.x, gravity.y}); }

int PhysicsWorld::BodyCount() const { return world_->GetBodyCount() - 1; }  // the ground is ours

int PhysicsWorld::FixtureCount() const {
    int count = 0;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++count;
    return count;
}

int PhysicsWorld::ContactCount() const { return world_->GetContactCount(); }

// --- registration ---------------------------------------------------------------------------------

void PhysicsWorld::AddBody(RigidBody2D& body) { bodies_.emplace_back(&body); }
void PhysicsWorld::RemoveBody(RigidBody2D& body) { EraseRef(bodies_, body); }
// The collider's flag makes queueing and unqueueing O(1): thousands of blocks switch on and off
// while a mine is built.
void PhysicsWorld::QueueCollider(BoxCollider2D& collider) {
    if (std::exchange(collider.queued_, true)) return;
    queuedColliders_.emplace_back(&collider);
}
void PhysicsWorld::QueueJoint(SpringJoint2D& joint) {
    if (std::none_of(queuedJoints_.begin(), queuedJoints_.end(),
                     [&](const Ref<SpringJoint2D>& r) { return r.Id() == joint.Id(); }))
        queuedJoints_.emplace_back(&joint);
}
// The entry stays in the list, and AttachQueued skips it because the flag is off. If the collider
// is queued again before the step it has two entries: the first clears the flag, so the second is
// skipped.
void PhysicsWorld::Unqueue(BoxCollider2D& collider) { collider.queued_ = false; }
void PhysicsWorld::Unqueue(const SpringJoint2D& joint) { EraseRef(queuedJoints_, joint); }
void PhysicsWorld::AddStaticCollider(BoxCollider2D& collider) { staticColliders_.emplace_back(&collider); }
void PhysicsWorld::RemoveStaticCollider(const BoxCollider2D& collider) { EraseRef(staticColliders_, collider); }
void PhysicsWorld::AddChildCollider(BoxCollider2D& collider) { childColliders_.emplace_back(&collider); }
void PhysicsWorld::RemoveChildCollider(const BoxCollider2D& collider) { EraseRef(childColliders_, collider); }

// --- the step -------------------------------------------------------------------------------------

void PhysicsWorld::AttachQueued() {
    // The two lists trade places, each keeping its memory: a step that brings colliders in
    // allocates nothing.
    attaching_.clear();
    // Anything queued during an Attach lands in the other list and waits for the next step, so the
    // list being walked does not change.
    attaching_.swap(queuedColliders_);
    for (const Ref<BoxCollider2D>& r : attaching_) {
        BoxCollider2D* c = r.Get();
        if (!c || !std::exchange(c->queued_, false)) continue;
        if (c->IsActiveAndEnabled() && !c->InWorld()) c->Attach(*this);
    }
}

// The order matters. Bodies take over moved transforms first, so child colliders and
// self-measuring joints see them in place. Handlers run last, in Deliver, because they may switch
// components off and so alter the lists looped over here; by then the transforms hold the step's
// result.
void PhysicsWorld::Step(float seconds) {
    AttachQueued();
    for (const Ref<RigidBody2D>& r : bodies_)
        if (RigidBody2D* body = r.Get()) body->BeforeStep(seconds);
    for (const Ref<BoxCollider2D>& r : staticColliders_)
        if (BoxCollider2D* c = r.Get()) c->FollowTransform();
    for (const Ref<BoxCollider2D>& r : childColliders_)
        if (BoxCollider2D* c = r.Get()) c->FollowBody();
    // A joint waits while a body it joins is not in the world.
    std::erase_if(queuedJoints_, [this](const Ref<SpringJoint2D>& r) {
        // True removes the entry: the joint is gone, switched off, or now made.
        SpringJoint2D* joint = r.Get();
        return !joint || !joint->IsActiveAndEnabled() || joint->TryCreate(*this);
    });

    world_->Step(seconds, VelocityIterations, PositionIterations);

    for (const Ref<RigidBody2D>& r : bodies_)
        if (RigidBody2D* body = r.Get()) body->AfterStep();
    CollectCollisions();
    CollectOverlaps();
    tracker_.Deliver(engine_);
}

// Box2D makes no contact between two non-dynamic bodies, so the scan adds those trigger pairs. Two
// kinematic bodies find each other twice, which SetOverlaps allows.
void PhysicsWorld::CollectOverlaps() {
    scanned_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // A contact exists as soon as the enlarged bounding boxes meet, before the shapes do.
        if (!c->IsTouching()) continue;
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (a->IsSensor() || b->IsSensor()) scanned_.emplace_back(a, b);
    }
    for (const Ref<RigidBody2D>& r : bodies_)
        if (RigidBody2D* body = r.Get(); body && body->BodyType() != RigidBodyType2D::Dynamic && body->body_)
            scan_.Scan(*world_, *body->body_, scanned_);

    overlaps_.clear();
    for (auto [fa, fb] : scanned_) {
        const uintptr_t ia = fa->GetUserData().pointer;
        const uintptr_t ib = fb->GetUserData().pointer;
        auto* ca = physics::Resolve<BoxCollider2D>(ia);
        auto* cb = physics::Resolve<BoxCollider2D>(ib);
        if (!ca || !cb) continue;
        // Low must be the collider with the smaller packed id. The index fills the high 32 bits,
        // so index 7 generation 1 packs above index 3 generation 9, and that pair is swapped.
        if (ia > ib) std::swap(ca, cb);
        overlaps_.push_back({physics::ColliderPair::Of(ia, ib), ca, cb});
    }
    tracker_.SetOverlaps(overlaps_);
}

void PhysicsWorld::CollectCollisions() {
    for (auto [ia, ib] : recorder_.Take()) {
        auto* a = physics::Resolve<BoxCollider2D>(ia);
        auto* b = physics::Resolve<BoxCollider2D>(ib);
        if (a && b) tracker_.AddCollision(*a, *b);
    }
}

}  // namespace cv
