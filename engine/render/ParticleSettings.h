#pragma once
#include <string>
#include <vector>

#include "Renderer.h"

namespace cv {

/// A value picked uniformly between min and max for each new particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

/// Particles emitted at once when the emission cycle reaches a moment.
struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 0;
};

/// The designer values of a particle system.
struct ParticleSettings {
    bool looping = true;
    float duration = 1.0f;  // seconds of one emission cycle; a non-looping system stops after one
    bool playOnEnable = true;
    float emissionRate = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    FloatRange startLifetime{1.0f, 1.0f};  // seconds
    FloatRange startSpeed{1.0f, 1.0f};     // world units per second
    FloatRange startSize{0.2f, 0.2f};      // world units
    float directionDegrees = 90.0f;        // 0 = +x, 90 = up, turned with the object
    float spreadDegrees = 30.0f;           // full cone width around the direction
    Vec2 gravity{0.0f, 0.0f};              // world units per second squared
    float emitRadius = 0.0f;               // particles start within this distance of the centre

    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float endSizeFactor = 1.0f;  // size at the end of life relative to the start size

    /// World: particles stay where they were born when the object moves; local: they move with it.
    bool simulateInWorld = true;
    std::string picture = "sprites/effects/particle_dot.svg";
    BlendMode blend = BlendMode::Additive;
};

}  // namespace cv
