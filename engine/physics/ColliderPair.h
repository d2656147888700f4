#pragma once
#include <compare>
#include <cstdint>
#include <utility>

namespace cv::physics {

/// Two colliders' packed ids, the lower first, so a pair has one key whichever side reported it and
/// pairs sort the same way every run.
struct ColliderPair {
    uintptr_t low = 0;
    uintptr_t high = 0;

    static ColliderPair Of(uintptr_t a, uintptr_t b) { return a < b ? ColliderPair{a, b} : ColliderPair{b, a}; }
    auto operator<=>(const ColliderPair&) const = default;
};

}  // namespace cv::physics
