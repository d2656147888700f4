#include "VeskCache.h"

#include "VeskCacheCore.h"

namespace QRV::Global::Cache {

VeskCache::~VeskCache() {
    // A driven component destroyed on its own, without its install machine, must not stay behind in
    // the lists once its memory is gone.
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
    CachedSceneObject();
    return *cachedTransform;
}

}  // namespace QRV::Global::Cache
