#pragma once
#include <string>

#include "Object.h"

namespace cv {

class SceneObject;
class Transform;
class Engine;

/// Something attached to exactly one scene object; the object owns it.
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    Engine& GetEngine() const;

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;  // the owner outlives its components
};

}  // namespace cv
