#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Behaviour.h"
#include "Component.h"
#include "Object.h"
#include "Transform.h"

namespace cv {

class Engine;

/// The unit of a scene: a name, a tag, an active flag, a place in the hierarchy, a transform and an
/// ordered list of components that it owns. Created and destroyed through the Engine.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activating or deactivating runs the enable and disable hooks of the whole subtree; deactivating
    /// stops the routines of its behaviours.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    SceneObject* FindChild(std::string_view name) const;
    /// Re-parents; keepWorld keeps the world position, rotation and scale.
    void SetParent(SceneObject* parent, bool keepWorld = true);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    /// Adds a component built from the arguments. Outside a build scope its Awake and OnEnable run
    /// at once when the object is active; inside one they run when the scope closes.
    /// Note: a class's Update/FixedUpdate/LateUpdate overrides must be public to be found.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Behaviour* behaviour = nullptr;
        if constexpr (std::is_base_of_v<Behaviour, T>) behaviour = &ref;
        AttachComponent(std::move(owned), behaviour, hooks::MaskOf<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : children_)
            if (child->IsAlive())
                if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The object (its root, for a child) survives scene loads.
    void KeepAcrossLoads();
    bool KeptAcrossLoads() const { return keptAcrossLoads_; }

    /// The template this object is a copy of, or empty.
    const std::string& TemplateName() const { return templateName_; }

    Engine& GetEngine() const { return engine_; }

private:
    friend class Engine;
    friend class ObjectPool;
    SceneObject(Engine& engine, std::string name);
    void AttachComponent(std::unique_ptr<Component> component, Behaviour* behaviour, uint8_t hookMask);
    void RecomputeActive(bool parentActive, std::vector<SceneObject*>& changed);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateName_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossLoads_ = false;
    uint32_t poolLife_ = 0;  // bumped at every spawn from the pool, so stale delayed despawns miss
    SceneObject* parent_ = nullptr;           // owned by the engine, outlives its children's links
    std::vector<SceneObject*> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace cv
