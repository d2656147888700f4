/*
 * Maintains the scene tree: the links between parents and children, the active state inherited
 * through them, and the components an object owns. The inherited state is cached in
 * activeInHierarchy_, so SetActive and SetParent both refresh the subtree with RecomputeActive and
 * then hand the engine the objects that flipped, in one batch after the walk.
 */
#include "SceneObject.h"

#include <algorithm>

#include "Engine.h"

namespace cv {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    // Borrowed until ReturnScratch below, so no early return may come between the two.
    std::vector<SceneObject*>& changed = engine_.BorrowScratch();
    RecomputeActive(parent_ ? parent_->activeInHierarchy_ : true, changed);
    engine_.OnActiveChanged(changed);
    engine_.ReturnScratch();
}

// Lists a parent before its children. A child whose own flag is off stays inactive when its parent
// is switched on, so neither it nor its descendants are listed.
void SceneObject::RecomputeActive(bool parentActive, std::vector<SceneObject*>& changed) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    for (SceneObject* child : children_) child->RecomputeActive(now, changed);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : children_)
        if (child->IsAlive() && child->name_ == name) return child;
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // World values must be read before the links change, because the transform composes them
    // through parent_.
    const Vec2 position = transform_.Position();
    const Quat rotation = transform_.Rotation();
    const Vec2 scale = transform_.LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // World scale 2 under a parent of scale 4 gives local scale 0.5. A parent axis of 0 cannot
        // be divided by, so the old world scale is stored as it is.
        const Vec2 ps = parent_ ? parent_->transform_.LossyScale() : Vec2{1, 1};
        transform_.SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y});
    }
    std::vector<SceneObject*> changed;
    RecomputeActive(parent_ ? parent_->activeInHierarchy_ : true, changed);
    engine_.OnActiveChanged(changed);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, Behaviour* behaviour, uint8_t hookMask) {
    component->owner_ = this;
    component->behaviour_ = behaviour;
    components_.push_back(std::move(component));
    if (!IsAlive()) {
        // Added to an object already destroyed: it is born destroyed and never runs a hook.
        engine_.MarkDestroyed(*components_.back());
        return;
    }
    if (behaviour) engine_.Attach(*behaviour, hookMask);
}

void SceneObject::KeepAcrossLoads() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    root->keptAcrossLoads_ = true;
}

}  // namespace cv
