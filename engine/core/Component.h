#pragma once
#include <string>

#include "Object.h"

namespace cv {

class SceneObject;
class Transform;
class Engine;
class Behaviour;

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

    /// This component as a behaviour, or nullptr; known when it is added, so no cast is needed.
    Behaviour* AsBehaviour() const { return behaviour_; }

protected:
    Component() = default;
    /// Engine bookkeeping at the moment the component is marked destroyed, before any OnDestroy hook
    /// and long before its memory goes: for lists outside the engine that must drop it at once.
    virtual void OnMarkedDestroyed() {}

private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* owner_ = nullptr;  // the owner outlives its components
    Behaviour* behaviour_ = nullptr;
};

}  // namespace cv
