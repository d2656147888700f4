#pragma once
#include "Map/Dice.h"
#include "core/Random.h"

namespace Map {

/// The game's one seeded random source.
class RandomDice final : public Dice {
public:
    int Range(int minInclusive, int maxExclusive) override { return cv::Random::Range(minInclusive, maxExclusive); }
};

}  // namespace Map
