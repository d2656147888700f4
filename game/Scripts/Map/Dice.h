#pragma once

namespace Map {

/// The source of the map's random draws, so that tests can script them.
class Dice {
public:
    virtual ~Dice() = default;
    /// A uniform integer from minInclusive to maxExclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace Map
