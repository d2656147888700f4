/*
 * Converts between world units and screen pixels around the camera's position, and keeps enabled
 * cameras in a registry from which Main picks. The conversions share PixelsPerUnit, so they stay
 * consistent with each other.
 */
#include "render/Camera.h"

#include "core/Transform.h"

namespace cv {

uint64_t Camera::NextCreationIndex() {
    static uint64_t next = 0;
    return next++;
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    // Compares creation indices instead of taking the first item, so a camera switched off and on
    // again keeps its rank.
    for (Camera* camera : Registry<Camera>::Items())
        if (!main || camera->creationIndex_ < main->creationIndex_) main = camera;
    return main;
}

void Camera::OnEnable() { Registry<Camera>::Add(*this); }
void Camera::OnDisable() { Registry<Camera>::Remove(*this); }

float Camera::PixelsPerUnit() const {
    return orthographicSize_ > 0.0f ? screenSize_.y / (2.0f * orthographicSize_) : 1.0f;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Vec2 offset = (world - GetTransform().Position()) * PixelsPerUnit();
    // With the default 1080-pixel height and size 5, a unit is 108 pixels: a point one unit above
    // the centre lands at y = 540 - 108 = 432.
    return {screenSize_.x * 0.5f + offset.x, screenSize_.y * 0.5f - offset.y};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    const Vec2 offset{(screen.x - screenSize_.x * 0.5f) / ppu, (screenSize_.y * 0.5f - screen.y) / ppu};
    return GetTransform().Position() + offset;
}

RectF Camera::ViewRect() const {
    const float halfHeight = screenSize_.y * 0.5f / PixelsPerUnit();
    const float halfWidth = screenSize_.x * 0.5f / PixelsPerUnit();
    const Vec2 centre = GetTransform().Position();
    return {centre.x - halfWidth, centre.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

}  // namespace cv
