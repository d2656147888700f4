#pragma once
#include <string>

#include "Ref.h"

namespace cv {

class Component;
class SceneObject;

/// What a trigger or collision hook learns about the other side of a contact.
struct Contact2D {
    Ref<Component> otherCollider;
    Ref<SceneObject> otherObject;
    std::string otherTag;
    Ref<Component> otherBody;  // empty when the other collider belongs to the static world
};

}  // namespace cv
