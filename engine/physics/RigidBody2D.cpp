#include "RigidBody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "BoxCollider2D.h"
#include "PhysicsHandle.h"
#include "PhysicsWorld.h"
#include "core/SceneObject.h"

namespace cv {

namespace {
b2BodyType ToBox2D(RigidBodyType2D type) {
    switch (type) {
        case RigidBodyType2D::Kinematic: return b2_kinematicBody;
        case RigidBodyType2D::Static: return b2_staticBody;
        case RigidBodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

float Radians(Quat q) { return q.Degrees() * Deg2Rad; }
}  // namespace

void RigidBody2D::TakeOverStaticColliders(SceneObject& object, PhysicsWorld& world) {
    // Walks the components in place rather than gathering them: a pooled copy switched on again
    // allocates nothing.
    for (const auto& component : object.Components())
        if (auto* c = dynamic_cast<BoxCollider2D*>(component.get()); c && c->IsAlive() && c->InWorld() && !c->AttachedBody())
            c->Reattach(world);
    for (SceneObject* child : object.Children()) TakeOverStaticColliders(*child, world);
}

void RigidBody2D::SetBodyType(RigidBodyType2D type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    massDirty_ = true;
}

Vec2 RigidBody2D::Velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

void RigidBody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void RigidBody2D::SetMass(float kilograms) {
    mass_ = kilograms;
    massDirty_ = true;
}

void RigidBody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (!body_) return;
    body_->SetFixedRotation(Has(constraints, RigidbodyConstraints2D::FreezeRotation));
    massDirty_ = true;  // Box2D recomputes the mass from the fixtures here
}

void RigidBody2D::AddImpulse(Vec2 impulse) {
    if (!body_) return;
    // Box2D gives a new body its mass only at its first step; until then it would drop the push.
    if (massDirty_) ApplyMass();
    body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void RigidBody2D::AddForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter({force.x, force.y}, true);
}

void RigidBody2D::MovePosition(Vec2 position) { pendingMove_ = position; }

void RigidBody2D::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    const Transform& t = GetTransform();
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.position = {t.Position().x, t.Position().y};
    def.angle = Radians(t.Rotation());
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.gravityScale = gravityScale_;
    def.fixedRotation = Has(constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.userData.pointer = physics::Pack(Id());
    body_ = world->Box2D().CreateBody(&def);
    massDirty_ = true;
    RememberTransform();
    world->AddBody(*this);
    TakeOverStaticColliders(Owner(), *world);
}

void RigidBody2D::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !body_) return;
    velocity_ = Velocity();
    world->RemoveBody(*this);
    // Box2D tells the fixtures and joints on the body that they go too (see DestructionRelay).
    world->Box2D().DestroyBody(std::exchange(body_, nullptr));
    pendingMove_.reset();
    moving_ = false;
}

void RigidBody2D::ApplyMass() {
    massDirty_ = false;
    if (type_ != RigidBodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (mass_ <= 0.0f) return;
    if (data.mass > 0.0f) {
        data.I *= mass_ / data.mass;  // same shape, so the inertia scales with the mass
    } else {
        // No shape with density (no collider, or triggers only): Box2D would leave the body massless,
        // and a joint on a massless dynamic body divides by zero. It still weighs its mass.
        data.I = 0.0f;
        data.center = {0.0f, 0.0f};
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void RigidBody2D::RememberTransform() {
    const Transform& t = GetTransform();
    writtenPosition_ = t.Position();
    writtenRotation_ = t.Rotation();
}

void RigidBody2D::BeforeStep(float seconds) {
    if (massDirty_) ApplyMass();
    const Transform& t = GetTransform();
    const Vec2 position = t.Position();
    const Quat rotation = t.Rotation();
    if (position != writtenPosition_ || rotation != writtenRotation_) {
        body_->SetTransform({position.x, position.y}, Radians(rotation));
        body_->SetAwake(true);
        RememberTransform();
    }
    if (type_ == RigidBodyType2D::Static) return;

    if (pendingMove_ && seconds > 0.0f) {
        velocityBeforeMove_ = Velocity();
        const Vec2 v = (*pendingMove_ - position) / seconds;
        body_->SetLinearVelocity({v.x, v.y});
        body_->SetAwake(true);
        moving_ = true;
    }
    pendingMove_.reset();

    // Box2D has no per-axis lock: a frozen axis gets no velocity and keeps its place through the step.
    b2Vec2 v = body_->GetLinearVelocity();
    if (Has(constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
    if (Has(constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
    body_->SetLinearVelocity(v);
    heldPosition_ = position;
}

void RigidBody2D::AfterStep() {
    if (type_ == RigidBodyType2D::Static) return;
    if (std::exchange(moving_, false)) body_->SetLinearVelocity({velocityBeforeMove_.x, velocityBeforeMove_.y});

    const bool holdX = Has(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool holdY = Has(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (holdX || holdY) {
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        if (holdX) {
            p.x = heldPosition_.x;
            v.x = 0.0f;
        }
        if (holdY) {
            p.y = heldPosition_.y;
            v.y = 0.0f;
        }
        if (p != body_->GetPosition()) body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }

    Transform& t = GetTransform();
    const b2Vec2 p = body_->GetPosition();
    t.SetPosition({p.x, p.y});
    t.SetRotation(Quat::FromDegrees(body_->GetAngle() * Rad2Deg));
    RememberTransform();
}

}  // namespace cv
