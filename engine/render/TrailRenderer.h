#pragma once
#include <cstddef>
#include <vector>

#include "PolylineMesh.h"
#include "WorldDrawable.h"
#include "core/Behaviour.h"

namespace cv {

/// A fading band behind a moving object: samples the object's world position every frame in game
/// time and lets each sample live for a lifetime, narrowing and fading from start to end. The samples
/// sit in a ring sized once for a lifetime's worth, so a running trail allocates nothing per frame.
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
    /// The most samples the trail holds; past it the oldest go early, so the band shortens.
    std::size_t MaxSamples() const { return maxSamples_; }
    void SetMaxSamples(std::size_t samples) { maxSamples_ = samples; }
    /// Samples the ring holds: a lifetime's worth at the densest sampling (a 240 Hz display in
    /// quarter-speed slow motion), at most MaxSamples and at least 2. The ring takes this size on the
    /// next frame, keeping its newest samples.
    std::size_t Capacity() const;

    /// Forgets every sample (after a teleport or a reuse from the pool); keeps the ring.
    void Clear() {
        first_ = 0;
        count_ = 0;
    }
    std::size_t SampleCount() const { return count_; }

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
    /// The i-th kept sample, oldest first.
    Sample& At(std::size_t i) {
        const std::size_t slot = first_ + i;
        return ring_[slot < ring_.size() ? slot : slot - ring_.size()];
    }
    void DropOldest();
    void PushNewest(Sample sample);
    /// Moves the kept samples into a ring of Capacity(), dropping the oldest that do not fit.
    void Resize();

    std::vector<Sample> ring_;  // the kept samples start at first_ and wrap around the end
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    float lifetime_ = 0.5f;
    float startWidth_ = 0.2f;
    float endWidth_ = 0.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White().WithAlpha(0.0f);
    float minVertexDistance_ = 0.05f;
    BlendMode blend_ = BlendMode::Alpha;
    std::size_t maxSamples_ = 256;
    PolylineMesh mesh_;
};

}  // namespace cv
