#pragma once
#include "core/Random.h"

namespace Map {

/// Repeats the action while the number of repeats made so far is below a fresh draw from
/// minInclusive to maxExclusive taken before each one. From 2 to 5 this gives 2, 3 or 4 repeats with
/// chances 1/3, 4/9 and 2/9; from 1 to 3, 1 or 2 with equal chance. Returns the number made.
template <class Action>
int RepeatWhileBelowDraw(int minInclusive, int maxExclusive, Action&& action) {
    int made = 0;
    while (made < cv::Random::Range(minInclusive, maxExclusive)) {
        action();
        ++made;
    }
    return made;
}

}  // namespace Map
