/*
 * Bit flags for frozen axes, joined with operator| and queried with Has.
 */
#pragma once
#include <cstdint>

namespace cv {

/// Axes a rigid body may not move along; any combination.
enum class RigidbodyConstraints2D : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Has(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    // Comparing with flag rather than zero makes a combination need all its bits: FreezePositionX
    // (1) tested for FreezePosition (3) gives 1, so false.
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

}  // namespace cv
