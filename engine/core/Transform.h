#pragma once
#include "Math.h"

namespace cv {

class SceneObject;

/// Position (world units), rotation about the view axis and scale of a scene object, local to its
/// parent; world values are composed through the parents on request.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { localRotation_ = q; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    /// World scale, ignoring rotation of the parents (enough for a 2D game's uniform scales).
    Vec2 LossyScale() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    void Translate(Vec2 delta) { SetPosition(Position() + delta); }

    SceneObject& Owner() const { return owner_; }

private:
    const Transform* ParentTransform() const;

    SceneObject& owner_;
    Vec2 localPosition_;
    Quat localRotation_;
    Vec2 localScale_{1.0f, 1.0f};
};

}  // namespace cv
