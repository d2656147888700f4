#pragma once
#include <string>

#include "core/Ref.h"

namespace cv {

class BoxCollider2D;
class RigidBody2D;
class SceneObject;

namespace physics {

/// One collider of a contact as it was when the event was queued, so an end event can still name a
/// collider that has been switched off or destroyed since.
struct ContactSide {
    Ref<BoxCollider2D> collider;
    Ref<SceneObject> object;
    std::string tag;
    Ref<RigidBody2D> body;
    Ref<SceneObject> bodyObject;  // where the body sits; may be a parent of the collider's object

    static ContactSide Of(BoxCollider2D& collider);
};

}  // namespace physics
}  // namespace cv
