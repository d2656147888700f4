/*
 * Draws a picture as a textured quad placed by the object's transform. InView culls with a circle,
 * while DrawWorld gets a texture suited to the size on screen from SizedPicture, builds four
 * corners around the pivot and hands them to the renderer.
 */
#include "render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Transform.h"
#include "render/Camera.h"

namespace cv {

// The reach errs on the large side: a 1 x 1 sprite with a centred pivot and scale 1 gets 0.5 *
// 1.4143 = 0.707, its half diagonal, so a sprite just outside the view may still pass.
bool SpriteRenderer::InView(const RectF& view) const {
    const Transform& t = GetTransform();
    const Vec2 centre = t.Position();
    const Vec2 scale = t.LossyScale();
    // A circle around the pivot that holds the quad at any rotation.
    const float reach = std::max(std::fabs(scale.x), std::fabs(scale.y)) *
                        std::max(std::max(pivot_.x, 1.0f - pivot_.x) * std::fabs(size_.x),
                                 std::max(pivot_.y, 1.0f - pivot_.y) * std::fabs(size_.y)) *
                        1.4143f;
    return centre.x + reach >= view.x && centre.x - reach <= view.x + view.w && centre.y + reach >= view.y &&
           centre.y - reach <= view.y + view.h;
}

void SpriteRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (color_.a <= 0.0f || region_.w <= 0.0f || region_.h <= 0.0f) return;
    const Transform& t = GetTransform();
    const Vec2 position = t.Position();
    const Quat rotation = t.Rotation();
    const Vec2 scale = t.LossyScale();

    const float ppu = camera.PixelsPerUnit();
    const Vec2 onScreen{std::fabs(size_.x * scale.x) * ppu, std::fabs(size_.y * scale.y) * ppu};
    // The region may be only part of the picture, so the whole is asked for larger: half its width
    // shown across 100 pixels needs 100 / 0.5 = 200. The early return above keeps these divisors
    // positive.
    const Texture* texture = picture_.Get(renderer, static_cast<int>(std::ceil(onScreen.x / region_.w)),
                                          static_cast<int>(std::ceil(onScreen.y / region_.h)));
    if (!texture) return;

    const float left = -pivot_.x * size_.x;
    const float right = (1.0f - pivot_.x) * size_.x;
    const float top = pivot_.y * size_.y;  // world y points up
    const float bottom = -(1.0f - pivot_.y) * size_.y;
    Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // Mirroring puts the picture's left edge where its right edge was.
    if (flipX_) {
        std::swap(local[0], local[1]);
        std::swap(local[2], local[3]);
    }
    if (flipY_) {
        std::swap(local[0], local[3]);
        std::swap(local[1], local[2]);
    }
    Vec2 corners[4];
    // Scale comes before rotation, so an uneven scale stretches along the sprite's own axes.
    for (int i = 0; i < 4; ++i) corners[i] = camera.WorldToScreen(position + rotation.Rotate(Vec2::Scale(local[i], scale)));
    renderer.DrawQuad(*texture, corners, region_, color_, blend_);
}

}  // namespace cv
