/*
 * Projects the line's points to screen pixels and rebuilds the mesh at every draw, so camera or
 * object movement needs no change tracking.
 */
#include "render/LineRenderer.h"

#include "core/Transform.h"
#include "render/Camera.h"

namespace cv {

void LineRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    const Transform& t = GetTransform();
    const float widthPixels = width_ * camera.PixelsPerUnit();
    mesh_.Clear();
    for (Vec2 p : points_) mesh_.Add(camera.WorldToScreen(worldSpace_ ? p : t.TransformPoint(p)), widthPixels, color_);
    mesh_.Draw(renderer, blend_);
}

}  // namespace cv
