/*
 * Stores only local values and composes world values by recursing up the parents on each read.
 * Moving a parent therefore moves its children with nothing to refresh, and the setters convert
 * world values back through the parent.
 */
#include "Transform.h"

#include "SceneObject.h"

namespace cv {

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec2 Transform::Position() const {
    const Transform* p = ParentTransform();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
    const Transform* p = ParentTransform();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    const Transform* p = ParentTransform();
    return p ? p->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
    const Transform* p = ParentTransform();
    // Solves parent * local = world, so the inverse must stand on the left.
    localRotation_ = p ? p->Rotation().Inverse() * world : world;
}

Vec2 Transform::LossyScale() const {
    const Transform* p = ParentTransform();
    return p ? Vec2::Scale(p->LossyScale(), localScale_) : localScale_;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    // Scales, rotates, then moves: (1, 0) with scale 2, a half turn and position (5, 0) becomes
    // (2, 0), (-2, 0), then (3, 0).
    return Position() + Rotation().Rotate(Vec2::Scale(local, LossyScale()));
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    // Undoes TransformPoint in reverse order. An axis scaled to 0 has lost its coordinate, so it
    // yields 0 instead of dividing by zero.
    const Vec2 s = LossyScale();
    const Vec2 v = Rotation().Inverse().Rotate(world - Position());
    return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f};
}

}  // namespace cv
