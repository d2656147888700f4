#pragma once
#include <vector>

#include "ParticleSettings.h"
#include "SizedPicture.h"
#include "WorldDrawable.h"
#include "core/Behaviour.h"

namespace cv {

/// Emits, moves and draws small pictures in game time (frozen at a time scale of 0). Directions,
/// speeds and sizes come from cv::Random, so a seeded run emits the same particles.
class ParticleSystem : public Behaviour, public WorldDrawable {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

    /// Designer values; changes apply to particles emitted afterwards.
    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    /// Starts a new emission cycle.
    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop() { emitting_ = false; }
    /// Removes every live particle at once.
    void Clear() { particles_.clear(); }
    /// Emitting (the cycle runs). A stopped system may still show particles.
    bool IsPlaying() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Emits this many particles now (within the maximum).
    void Emit(int count);

    /// Every frame: emits what the cycle asks for, then ages and moves the particles.
    void Update() override;
    void DrawWorld(Renderer& renderer, const Camera& camera) override;

    void OnEnable() override;
    void OnDisable() override { LeaveWorld(); }

private:
    struct Particle {
        Vec2 position;  // world or object space, as the settings say
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
    };
    void RunCycle(float dt);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles carried to the next frame
    SizedPicture picture_;
    std::vector<Vertex> vertices_;
};

}  // namespace cv
