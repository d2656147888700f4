#pragma once
#include "IVeskCached.h"
#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/SceneObject.h"

namespace QRV::Global::Cache {

/// Base of components whose periodic work the dispatcher runs from its central lists instead of
/// the engine's per-object calls. It has no work of its own.
class VeskCache : public cv::Behaviour, public virtual IVeskCached {
public:
    /// The component's own scene object, looked up once.
    cv::SceneObject& CachedSceneObject();
    /// The component's own transform, looked up once.
    cv::Transform& CachedTransform();

    bool IsActive() const final { return systemIsActiveInScene; }
    void SetVeskCacheSystemActive(bool status) final { systemIsActiveInScene = status; }
    const bool* ActiveFlag() const final { return &systemIsActiveInScene; }

protected:
    /// A destroyed system leaves the lists at once, so no pass runs it again, not even later in the
    /// same pass; its install machine may be gone or destroyed with it.
    void OnMarkedDestroyed() final;

private:
    cv::Ref<cv::SceneObject> cachedSceneObject;
    cv::Transform* cachedTransform = nullptr;  // belongs to cachedSceneObject; valid while it lives
    bool systemIsActiveInScene = false;
};

}  // namespace QRV::Global::Cache
