#pragma once
#include <cstdint>

#include "core/Object.h"

namespace cv::physics {

// Box2D user data carries the generation-checked id of the owning component, never a pointer, so a
// stale fixture or joint can only ever resolve to nothing.
static_assert(sizeof(uintptr_t) >= 8, "a packed object id needs 64 bits");

inline uintptr_t Pack(ObjectId id) { return (static_cast<uintptr_t>(id.index) << 32) | id.generation; }
inline ObjectId Unpack(uintptr_t packed) {
    return {static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed & 0xffffffffu)};
}

/// The live component of type T behind a packed id, or nullptr.
template <class T>
T* Resolve(uintptr_t packed) {
    return dynamic_cast<T*>(ObjectRegistry::Resolve(Unpack(packed)));
}

}  // namespace cv::physics
