/*
 * Records where the object has been and draws it as a band. LateUpdate sizes the ring, expires old
 * samples and adds or refreshes the head; DrawWorld turns the samples, oldest to newest, into mesh
 * points whose width and colour follow their age.
 */
#include "render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/Time.h"
#include "core/Transform.h"
#include "render/Camera.h"

namespace cv {
namespace {

constexpr double DensestSamplesPerSecond = 240.0 / 0.25;  // per game second: 240 Hz at quarter speed

}  // namespace

std::size_t TrailRenderer::Capacity() const {
    // One sample a frame, plus the head that stands at age 0.
    const double lifetimeSamples = std::ceil(std::max(0.0f, lifetime_) * DensestSamplesPerSecond) + 1.0;
    // With the default lifetime of 0.5 s, 0.5 * 960 + 1 = 481 samples would be wanted, so the
    // default limit of 256 decides.
    return std::max<std::size_t>(2, std::min(maxSamples_, static_cast<std::size_t>(lifetimeSamples)));
}

void TrailRenderer::DropOldest() {
    if (++first_ == ring_.size()) first_ = 0;
    --count_;
}

void TrailRenderer::PushNewest(Sample sample) {
    if (count_ == ring_.size()) DropOldest();
    // Raised first, so that At(count_ - 1) is the free slot after the newest sample.
    ++count_;
    At(count_ - 1) = sample;
}

void TrailRenderer::Resize() {
    std::vector<Sample> resized(Capacity());
    const std::size_t kept = std::min(count_, resized.size());
    // Five samples going into a ring of three copy At(2) to At(4), the newest.
    for (std::size_t i = 0; i < kept; ++i) resized[i] = At(count_ - kept + i);
    ring_ = std::move(resized);
    first_ = 0;
    count_ = kept;
}

void TrailRenderer::LateUpdate() {
    // The ring starts with no slots, so this must come before any push.
    if (ring_.size() != Capacity()) Resize();
    const double now = Time::GameTime();
    while (count_ > 0 && now - At(0).time > lifetime_) DropOldest();
    const Vec2 here = GetTransform().Position();
    if (count_ == 0 || Vec2::Distance(At(count_ - 1).position, here) >= minVertexDistance_)
        PushNewest({here, now});
    else
        At(count_ - 1).time = now;  // standing still keeps the head fresh without piling up samples
}

void TrailRenderer::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (count_ < 2 || lifetime_ <= 0.0f) return;
    const double now = Time::GameTime();
    const float ppu = camera.PixelsPerUnit();
    mesh_.Clear();
    for (std::size_t i = 0; i < count_; ++i) {
        const Sample& s = At(i);
        const float age = Clamp01(static_cast<float>((now - s.time) / lifetime_));
        mesh_.Add(camera.WorldToScreen(s.position), Lerp(startWidth_, endWidth_, age) * ppu,
                  Color::Lerp(startColor_, endColor_, age));
    }
    mesh_.Draw(renderer, blend_);
}

}  // namespace cv
