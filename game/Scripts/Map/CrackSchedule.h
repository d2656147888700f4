#pragma once
#include <cstdint>
#include <string_view>

namespace Map {

/// Which cracked picture a block shows after a hit, from the share of its strength left.
class CrackSchedule {
public:
    /// The picture stays as it is.
    static constexpr int Keep = -1;

    /// The geodes "g1+", "g2+", "g3+" have four cracked pictures on their own schedule.
    static bool IsGeodeName(std::string_view objectName);
    /// The index into the block's cracked pictures, or Keep. strength is what is left after the hit
    /// (zero or below included); defaultStrength is positive.
    static int PictureIndex(int16_t strength, int16_t defaultStrength, bool geode);
};

}  // namespace Map
