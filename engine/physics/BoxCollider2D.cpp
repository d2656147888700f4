/*
 * Keeps one Box2D polygon fixture in line with a component's settings and transform. Enabling only
 * queues the collider; Attach later picks the nearest body in the world or makes a static one,
 * builds the shape in that body's frame and creates the fixture. Shape and trigger setters drop
 * the fixture and queue again, while friction, bounciness and filter are changed on the live one.
 * A non-null fixture_ marks the collider as attached; without it the setters only store their
 * values.
 */
#include "BoxCollider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "PhysicsHandle.h"
#include "PhysicsWorld.h"
#include "RigidBody2D.h"
#include "core/SceneObject.h"
#include "core/SteadyMath.h"

namespace cv {

namespace {
float Radians(Quat q) { return q.Degrees() * Deg2Rad; }

/// The box, with its corners cut at 45 degrees this far along each edge (0 keeps them sharp).
void ShapeBox(b2PolygonShape& box, Vec2 half, Vec2 centre, float radians, float cornerCut) {
    // The cut stops one slop short of the shorter half side, so each flat edge keeps some length
    // and the corners stay distinct: half 0.5 by 0.25 with a cut of 1 gives 0.25 minus the slop. A
    // half side already at the slop gives 0, a plain box.
    const float cut = std::min({cornerCut, half.x - b2_linearSlop, half.y - b2_linearSlop});
    if (cut <= 0.0f) {
        box.SetAsBox(half.x, half.y, {centre.x, centre.y}, radians);
        return;
    }
    const float c = math::Cos(radians);
    const float s = math::Sin(radians);
    const Vec2 corners[8]{{half.x, -half.y + cut}, {half.x, half.y - cut},  {half.x - cut, half.y},
                          {-half.x + cut, half.y}, {-half.x, half.y - cut}, {-half.x, -half.y + cut},
                          {-half.x + cut, -half.y}, {half.x - cut, -half.y}};
    b2Vec2 points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = {centre.x + c * corners[i].x - s * corners[i].y, centre.y + s * corners[i].x + c * corners[i].y};
    box.Set(points, 8);
}
}  // namespace

RigidBody2D* BoxCollider2D::AttachedBody() const { return body_.Get(); }

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    // Until the next attach there is no fixture, so a further setter call only stores its value
    // and Attach picks them all up together.
    if (fixture_) Reattach(*PhysicsWorld::Current());
}

void BoxCollider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    if (fixture_) Reattach(*PhysicsWorld::Current());
}

void BoxCollider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (fixture_) Reattach(*PhysicsWorld::Current());
}

void BoxCollider2D::SetFriction(float friction) {
    friction_ = friction;
    // Box2D leaves the friction of existing contacts as it was; new contacts use this value.
    if (fixture_) fixture_->SetFriction(friction);
}

void BoxCollider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    if (fixture_) fixture_->SetRestitution(bounciness);
}

void BoxCollider2D::SetCornerCut(float cut) {
    cornerCut_ = std::max(cut, 0.0f);
    if (fixture_) Reattach(*PhysicsWorld::Current());
}

void BoxCollider2D::SetCategory(uint16_t bits) {
    category_ = bits;
    ApplyFilter();
}

void BoxCollider2D::SetCollidesWith(uint16_t mask) {
    collidesWith_ = mask;
    ApplyFilter();
}

void BoxCollider2D::ApplyFilter() {
    if (!fixture_) return;
    // The group index keeps its default of 0, so category and mask alone decide.
    b2Filter filter;
    filter.categoryBits = category_;
    filter.maskBits = collidesWith_;
    fixture_->SetFilterData(filter);
}

void BoxCollider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->QueueCollider(*this);
}

void BoxCollider2D::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    // A collider switched off before it was attached is only in the queue, and Detach returns
    // early for it.
    world->Unqueue(*this);
    Detach(*world);
}

RigidBody2D* BoxCollider2D::FindBody() const {
    // Starts at the collider's own object and passes over bodies that are not in the world, so one
    // further up can be chosen.
    for (SceneObject* o = &Owner(); o; o = o->Parent())
        if (auto* body = o->GetComponent<RigidBody2D>(); body && body->InWorld()) return body;
    return nullptr;
}

void BoxCollider2D::Attach(PhysicsWorld& world) {
    const Transform& t = GetTransform();
    const Vec2 position = t.Position();
    const Quat rotation = t.Rotation();

    RigidBody2D* body = FindBody();
    b2Body* target = nullptr;
    Vec2 bodyPosition = position;
    Quat bodyRotation = rotation;
    if (body) {
        target = body->body_;
        bodyPosition = body->GetTransform().Position();
        bodyRotation = body->GetTransform().Rotation();
    } else {
        // One static body per collider, so moving one block by code moves only its own body.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {position.x, position.y};
        def.angle = Radians(rotation);
        staticBody_ = world.Box2D().CreateBody(&def);
        target = staticBody_;
        staticPosition_ = position;
        staticRotation_ = rotation;
        world.AddStaticCollider(*this);
    }

    const BodyShape shape = ShapeOn(bodyPosition, bodyRotation);
    b2PolygonShape box;
    ShapeBox(box, shape.half, shape.centre, shape.radians, cornerCut_);

    b2FixtureDef def;
    def.shape = &box;
    // Density only weighs a body's colliders against each other by area: ApplyMass scales the sum
    // to a dynamic body's own positive mass.
    def.density = 1.0f;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    def.filter.categoryBits = category_;
    def.filter.maskBits = collidesWith_;
    def.userData.pointer = physics::Pack(Id());
    fixture_ = target->CreateFixture(&def);
    body_ = body;
    if (body) body->MarkMassDirty();
    if (body && &body->Owner() != &Owner()) {
        childShape_ = shape;
        world.AddChildCollider(*this);
    }
}

BoxCollider2D::BodyShape BoxCollider2D::ShapeOn(Vec2 bodyPosition, Quat bodyRotation) const {
    const Transform& t = GetTransform();
    const Vec2 scale = t.LossyScale();
    BodyShape shape;
    // Turns the world offset from the body back by the body's rotation: with the body at (2, 0)
    // turned 90 degrees, a box centre at (2, 3) becomes (3, 0).
    shape.centre = bodyRotation.Inverse().Rotate(t.TransformPoint(offset_) - bodyPosition);
    // A mirrored scale still gives a positive half size, and a zero size is raised to the slop, so
    // Box2D is not handed a flat polygon.
    shape.half = {std::max(std::abs(size_.x * scale.x) * 0.5f, b2_linearSlop),
                  std::max(std::abs(size_.y * scale.y) * 0.5f, b2_linearSlop)};
    shape.radians = Radians(bodyRotation.Inverse() * t.Rotation());
    return shape;
}

void BoxCollider2D::FollowBody() {
    RigidBody2D* body = body_.Get();
    if (!fixture_ || !body) return;
    const Transform& bt = body->GetTransform();
    const BodyShape shape = ShapeOn(bt.Position(), bt.Rotation());
    if (shape == childShape_) return;
    childShape_ = shape;
    auto* box = static_cast<b2PolygonShape*>(fixture_->GetShape());
    ShapeBox(*box, shape.half, shape.centre, shape.radians, cornerCut_);
    // Re-setting the body's own transform refreshes the fixture's bounds in the broad-phase.
    b2Body* b = fixture_->GetBody();
    b->SetTransform(b->GetPosition(), b->GetAngle());
}

void BoxCollider2D::Detach(PhysicsWorld& world) {
    if (!fixture_) return;
    world.Tracker().EndAllOf(*this);
    // Cleared before the body goes: DestroyBody reports its fixtures to the destruction listener,
    // and OnFixtureLost would otherwise match this one and queue the collider again.
    b2Fixture* fixture = std::exchange(fixture_, nullptr);
    if (staticBody_) {
        world.RemoveStaticCollider(*this);
        world.Box2D().DestroyBody(std::exchange(staticBody_, nullptr));
    } else {
        world.RemoveChildCollider(*this);
        fixture->GetBody()->DestroyFixture(fixture);
        if (RigidBody2D* body = body_.Get()) body->MarkMassDirty();
    }
    body_.Reset();
}

void BoxCollider2D::Reattach(PhysicsWorld& world) {
    Detach(world);
    world.QueueCollider(*this);
}

void BoxCollider2D::OnFixtureLost(b2Fixture* fixture) {
    if (fixture != fixture_) return;  // our own Detach already let go of it
    PhysicsWorld* world = PhysicsWorld::Current();
    world->Tracker().EndAllOf(*this);
    fixture_ = nullptr;
    body_.Reset();
    // Still switched on: enter again at the next step, on another body or in the static world.
    if (IsActiveAndEnabled()) world->QueueCollider(*this);
}

void BoxCollider2D::FollowTransform() {
    const Transform& t = GetTransform();
    const Vec2 position = t.Position();
    const Quat rotation = t.Rotation();
    if (position == staticPosition_ && rotation == staticRotation_) return;
    staticBody_->SetTransform({position.x, position.y}, Radians(rotation));
    staticPosition_ = position;
    staticRotation_ = rotation;
}

// Only drops the pointers and destroys nothing, since the Box2D world owns what they point to; no
// end events are queued here.
void BoxCollider2D::ForgetWorld() {
    fixture_ = nullptr;
    staticBody_ = nullptr;
    body_.Reset();
    queued_ = false;
}

}  // namespace cv
