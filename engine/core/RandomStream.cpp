#include "RandomStream.h"

namespace cv {

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine_);
}

float RandomStream::Value() {
    // Dividing by the largest draw includes 1.0 itself.
    return static_cast<float>(static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max()));
}

}  // namespace cv
