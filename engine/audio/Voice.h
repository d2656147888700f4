#pragma once
#include <cstdint>

namespace cv {

/// A backend's handle to one playing clip. The generation is unique across backends, so a voice
/// whose slot was reused, or that came from a replaced backend, reads as ended.
struct Voice {
    int slot = -1;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const Voice&) const = default;
};

}  // namespace cv
