/*
 * Runs an emission cycle and keeps the live particles in one vector whose order carries no
 * meaning. Update ages and moves the particles before RunCycle adds new ones, so a new particle
 * starts moving on the next Update. Play and RunCycle add through Emit, which enforces the
 * maximum. Emit and DrawWorld both follow simulateInWorld, so the object's transform is applied
 * once: at birth for world particles, at drawing for local ones.
 */
#include "render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "render/Camera.h"

namespace cv {
namespace {

float Pick(FloatRange r) { return Random::Range(r.min, r.max); }

}  // namespace

void ParticleSystem::OnEnable() {
    JoinWorld();
    if (settings_.playOnEnable) Play();
}

void ParticleSystem::Play() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    // Bursts at the very start of a cycle go out at once, so Play() followed by a count sees them.
    for (const ParticleBurst& burst : settings_.bursts)
        if (burst.time <= 0.0f) Emit(burst.count);
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    const float turn = settings_.simulateInWorld ? t.Rotation().Degrees() : 0.0f;
    const Vec2 origin = settings_.simulateInWorld ? t.Position() : Vec2{};
    for (int i = 0; i < count && ParticleCount() < settings_.maxParticles; ++i) {
        // The cone is split evenly around the direction: 90 degrees with a spread of 30 gives 75
        // to 105.
        const float degrees = settings_.directionDegrees + turn +
                              Random::Range(-0.5f, 0.5f) * settings_.spreadDegrees;
        const Vec2 direction{std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)};
        const Vec2 offset = settings_.emitRadius > 0.0f ? Random::InsideUnitCircle() * settings_.emitRadius : Vec2{};
        // The lower limit on the lifetime keeps DrawWorld from dividing an age by zero.
        particles_.push_back({origin + offset, direction * Pick(settings_.startSpeed), 0.0f,
                              std::max(Pick(settings_.startLifetime), 1e-3f), Pick(settings_.startSize)});
    }
}

void ParticleSystem::RunCycle(float dt) {
    const float before = cycleTime_;
    cycleTime_ += dt;
    emitDebt_ += settings_.emissionRate * dt;
    const int due = static_cast<int>(emitDebt_);
    // A rate of 10 over 0.25 seconds owes 2.5: two go out and 0.5 stays. What the maximum turns
    // away is not owed, so no backlog bursts out later.
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    // The span is open at its start and closed at its end, so a burst on the edge between two
    // frames fires once, and those Play sent at 0 do not repeat.
    for (const ParticleBurst& burst : settings_.bursts)
        if (burst.time > before && burst.time <= cycleTime_) Emit(burst.count);
    if (cycleTime_ < settings_.duration) return;
    if (!settings_.looping) {
        emitting_ = false;
        return;
    }
    // Next cycle: bursts at its start fire now, the rest as time passes.
    cycleTime_ = std::fmod(cycleTime_, std::max(settings_.duration, 1e-3f));
    // With a duration of 1, a time of 1.05 wraps to 0.05. Bursts up to there must fire here, since
    // the next frame only looks past it.
    for (const ParticleBurst& burst : settings_.bursts)
        if (burst.time <= cycleTime_) Emit(burst.count);
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    if (dt <= 0.0f) return;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put so that this one is aged too.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_) RunCycle(dt);
}

void ParticleSystem::DrawWorld(Renderer& renderer, const Camera& camera) {
    if (particles_.empty()) return;
    const float ppu = camera.PixelsPerUnit();
    picture_.SetPath(settings_.picture);
    // One rasterising size for all: the largest particle on screen.
    const int pixels =
        static_cast<int>(std::ceil(settings_.startSize.max * std::max(1.0f, settings_.endSizeFactor) * ppu));
    const Texture* texture = picture_.Get(renderer, pixels, pixels);
    if (!texture) return;

    const Transform& t = GetTransform();
    vertices_.clear();
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        const Color color = Color::Lerp(settings_.startColor, settings_.endColor, life);
        // Size 0.2 with an end factor of 0.5, halfway through life at 100 pixels per unit, gives a
        // half side of 7.5 pixels.
        const float half = 0.5f * p.size * Lerp(1.0f, settings_.endSizeFactor, life) * ppu;
        const Vec2 c = camera.WorldToScreen(settings_.simulateInWorld ? p.position : t.TransformPoint(p.position));
        const Vertex tl{{c.x - half, c.y - half}, color, {0, 0}};
        const Vertex tr{{c.x + half, c.y - half}, color, {1, 0}};
        const Vertex br{{c.x + half, c.y + half}, color, {1, 1}};
        const Vertex bl{{c.x - half, c.y + half}, color, {0, 1}};
        vertices_.insert(vertices_.end(), {tl, tr, br, tl, br, bl});
    }
    renderer.DrawTriangles(texture, vertices_.data(), static_cast<int>(vertices_.size()), settings_.blend);
}

}  // namespace cv
