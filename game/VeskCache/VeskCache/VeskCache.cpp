/*
 * Takes a destroyed component out of dispatch, and caches its owner and transform together on
 * first request.
 */
#include "VeskCache.h"

#include "VeskCacheCore.h"

namespace QRV::Global::Cache {

void VeskCache::OnMarkedDestroyed() {
    systemIsActiveInScene = false;
    // Passes the same address that ActiveFlag() hands out.
    VeskCacheCore::Forget(&systemIsActiveInScene);
}

cv::SceneObject& VeskCache::CachedSceneObject() {
    if (!cachedSceneObject) {
        cachedSceneObject = &Owner();
        cachedTransform = &Owner().GetTransform();
    }
    return *cachedSceneObject;
}

cv::Transform& VeskCache::CachedTransform() {
    // Called for its side effect: it fills cachedTransform.
    CachedSceneObject();
    return *cachedTransform;
}

}  // namespace QRV::Global::Cache
