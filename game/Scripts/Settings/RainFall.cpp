/*
 * Simulates a fixed pool of falling drops and draws them as textured quads. Run derives a band
 * from the main camera's view and the ground, fills the pool on its first useful frame, then moves
 * each drop and recycles those that leave the band. DrawWorld turns the same pool into triangles
 * and draws nothing until Run has filled it. A drop's depth ties both halves together, setting its
 * speed in one and its size and colour in the other.
 */
#include "RainFall.h"

#include <algorithm>
#include <cmath>

#include "core/Time.h"
#include "render/Camera.h"

float RainFall::Pick(float min, float max) { return std::uniform_real_distribution<float>(min, max)(_random); }

void RainFall::Respawn(Drop& drop, const Band& band, bool anywhere) {
    drop.depth = Pick(0.0f, 1.0f);
    // The scatter is centred on the fall direction: a spread of 10 gives at most 5 degrees to
    // either side.
    const float degrees = _settings.fallDegrees + Pick(-0.5f, 0.5f) * _settings.spreadDegrees;
    const cv::Vec2 direction{std::cos(degrees * cv::Deg2Rad), std::sin(degrees * cv::Deg2Rad)};
    drop.velocity = direction * cv::Lerp(_settings.speed.min, _settings.speed.max, drop.depth);
    drop.head.x = Pick(band.left, band.right);
    // With the view's top at 5 and a margin of 1, the band's top is 6 and new drops start between
    // 6 and 7, so they don't arrive in a row.
    drop.head.y = anywhere ? Pick(band.bottom, band.top) : band.top + Pick(0.0f, _settings.spawnMargin);
}

void RainFall::Run() {
    const cv::Camera* camera = cv::Camera::Main();
    if (!camera) return;
    const cv::RectF view = camera->ViewRect();
    const float top = view.y + view.h + _settings.spawnMargin;
    // Above ground, a drop lives until its head is one longest streak below the view, so its tail
    // has left the picture before it is moved.
    const float bottom = std::max(Ground(), view.y - _settings.length.max);
    if (top <= bottom) return;  // the view is below the ground: nothing falls there
    // Slanted drops enter from the side they blow from, so the band reaches past the view's edges.
    const float slant = std::abs(1.0f / std::tan(_settings.fallDegrees * cv::Deg2Rad)) * (top - bottom) + 1.0f;
    // At -45 degrees and a band 12 high the slant is 13: 12 for the sideways drift plus 1 spare.
    // Straight down leaves about 1.
    const Band band{view.x - slant, view.x + view.w + slant, bottom, top};

    // The first fill spreads drops over the whole band, so the rain doesn't begin with an empty
    // view.
    if (_drops.empty()) {
        _drops.resize(static_cast<std::size_t>(std::max(_settings.dropCount, 0)));
        for (Drop& drop : _drops) Respawn(drop, band, true);
    }
    const float dt = cv::Time::DeltaTime();
    for (Drop& drop : _drops) {
        drop.head += drop.velocity * dt;
        // Drops that finished their fall re-enter from above. The upper limit below includes the
        // spawn margin, otherwise freshly placed drops would count as left behind.
        if (drop.head.y < band.bottom)
            Respawn(drop, band, false);
        else if (drop.head.x < band.left || drop.head.x > band.right || drop.head.y > band.top + _settings.spawnMargin)
            Respawn(drop, band, true);  // the camera moved away from it
    }
}

bool RainFall::InView(const cv::RectF& worldView) const {
    // Only height is tested, as the band follows the camera sideways.
    return !_drops.empty() && worldView.y + worldView.h > GetTransform().Position().y;
}

void RainFall::DrawWorld(cv::Renderer& renderer, const cv::Camera& camera) {
    if (_drops.empty()) return;
    const float ppu = camera.PixelsPerUnit();
    _picture.SetPath(_settings.picture);
    // Sized for the largest streak at this zoom, so one texture serves all drops; at least one
    // pixel each way.
    const int pixelWidth = std::max(1, static_cast<int>(std::ceil(_settings.width.max * ppu)));
    const int pixelLength = std::max(1, static_cast<int>(std::ceil(_settings.length.max * ppu)));
    const cv::Texture* texture = _picture.Get(renderer, pixelWidth, pixelLength);
    if (!texture) return;

    _vertices.clear();
    for (const Drop& drop : _drops) {
        const cv::Vec2 along = drop.velocity.Normalized();
        const cv::Vec2 side = cv::Vec2{-along.y, along.x} * (0.5f * cv::Lerp(_settings.width.min, _settings.width.max, drop.depth));
        const cv::Vec2 tail = drop.head - along * cv::Lerp(_settings.length.min, _settings.length.max, drop.depth);
        const cv::Color color = cv::Color::Lerp(_settings.farColor, _settings.nearColor, drop.depth);
        // The picture's faint end is its top (v = 0): the tail; its bright, round end leads.
        const cv::Vertex tl{camera.WorldToScreen(tail + side), color, {0, 0}};
        const cv::Vertex tr{camera.WorldToScreen(tail - side), color, {1, 0}};
        const cv::Vertex br{camera.WorldToScreen(drop.head - side), color, {1, 1}};
        const cv::Vertex bl{camera.WorldToScreen(drop.head + side), color, {0, 1}};
        // Two triangles sharing the diagonal from tl to br.
        _vertices.insert(_vertices.end(), {tl, tr, br, tl, br, bl});
    }
    renderer.DrawTriangles(texture, _vertices.data(), static_cast<int>(_vertices.size()), cv::BlendMode::Alpha);
}
