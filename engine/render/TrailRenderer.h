#pragma once
#include <deque>

#include "PolylineMesh.h"
#include "WorldDrawable.h"
#include "core/Behaviour.h"

namespace cv {

/// A fading band behind a moving object: samples the object's world position every frame in game
/// time and lets each sample live for a lifetime, narrowing and fading from start to end.
class TrailRenderer : public Behaviour, public WorldDrawable {
public:
    /// Seconds of game time a sample lasts.
    float Lifetime() const { return lifetime_; }
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    /// Widths in world units at the newest and the oldest sample.
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float worldUnits) { startWidth_ = worldUnits; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float worldUnits) { endWidth_ = worldUnits; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }
    /// Samples closer than this to the last one are skipped (world units).
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float worldUnits) { minVertexDistance_ = worldUnits; }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    /// Forgets every sample (after a teleport or a reuse from the pool).
    void Clear() { samples_.clear(); }
    std::size_t SampleCount() const { return samples_.size(); }

    /// Every frame: records the position and drops samples older than the lifetime.
    void LateUpdate() override;
    void DrawWorld(Renderer& renderer, const Camera& camera) override;

    void OnEnable() override { JoinWorld(); }
    void OnDisable() override { LeaveWorld(); }

private:
    struct Sample {
        Vec2 position;
        double time;
    };
    std::deque<Sample> samples_;  // oldest first
    float lifetime_ = 0.5f;
    float startWidth_ = 0.2f;
    float endWidth_ = 0.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White().WithAlpha(0.0f);
    float minVertexDistance_ = 0.05f;
    BlendMode blend_ = BlendMode::Alpha;
    PolylineMesh mesh_;
};

}  // namespace cv
