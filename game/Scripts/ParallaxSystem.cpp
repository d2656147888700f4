/*
 * Moves the layer by its target's change in position since the last call, so the layer keeps its
 * own offset. Init records the starting position that the first Run measures from.
 */
#include "ParallaxSystem.h"

#include "core/SceneObject.h"
#include "render/Camera.h"

void ParallaxSystem::Init() {
    if (!_followingTarget)
        if (cv::Camera* camera = cv::Camera::Main()) _followingTarget = &camera->Owner();
    if (_followingTarget) _targetPreviousPosition = _followingTarget->GetTransform().Position();
}

void ParallaxSystem::Run() {
    const cv::Vec2 position = _followingTarget->GetTransform().Position();
    // At strength 0.1 a target movement of 10 units shifts the layer by 1.
    cv::Vec2 delta = position - _targetPreviousPosition;
    _targetPreviousPosition = position;
    if (disableVerticalParallax) delta.y = 0.0f;
    cv::Transform& layer = CachedTransform();
    layer.SetPosition(layer.Position() + delta * parallaxStrength);
}
