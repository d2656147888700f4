#include "render/TrailRenderer.h"

#include "core/Time.h"
#include "core/Transform.h"
#include "render/Camera.h"

namespace cv {

void TrailRenderer::LateUpdate() {
    const double now = Time::GameTime();
    while (!samples_.empty() && now - samples_.front().time > lifetime_) samples_.pop_front();
    const Vec2 here = GetTransform().Position();
    if (samples_.empty() || Vec2::Distance(samples_.back().position, here) >= minVertexDistance_)
        samples_.push_back({here, now});
    else
        samples_.back().time = now;  // standing still keeps the head fresh without piling up samples
}

void TrailRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (samples_.size() < 2 || lifetime_ <= 0.0f) return;
    const double now = Time::GameTime();
    const float ppu = camera.PixelsPerUnit();
    mesh_.Clear();
    for (const Sample& s : samples_) {
        const float age = Clamp01(static_cast<float>((now - s.time) / lifetime_));
        mesh_.Add(camera.WorldToScreen(s.position), Lerp(startWidth_, endWidth_, age) * ppu,
                  Color::Lerp(startColor_, endColor_, age));
    }
    mesh_.Draw(renderer, blend_);
}

}  // namespace cv
