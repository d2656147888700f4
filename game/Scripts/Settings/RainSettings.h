#pragma once
#include <string>

#include "core/Math.h"
#include "render/ParticleSettings.h"

/// The designer values of the rain. Drops have a depth from far (the range minimums, the far
/// colour) to near (the maximums, the near colour), which gives the rain its layers.
struct RainSettings {
    int dropCount = 100;
    float fallDegrees = -90.0f;  // direction of the fall: 0 = +x, -90 = straight down
    float spreadDegrees = 0.0f;  // full width of the drops' scatter around it
    cv::FloatRange speed{10.0f, 10.0f};   // world units per second
    cv::FloatRange length{0.5f, 0.5f};    // world units of a streak
    cv::FloatRange width{0.05f, 0.05f};   // world units
    cv::Color farColor = cv::Color::White().WithAlpha(0.5f);
    cv::Color nearColor = cv::Color::White().WithAlpha(0.5f);
    float spawnMargin = 1.0f;  // world units above the view in which new drops start, staggered
    std::string picture = "sprites/effects/raindrop.svg";
    int sortingOrder = 0;
};
