/*
 * Turns a point in time into an offset within a clip: 7 s into a looping 3 s clip gives 1.
 */
#include "audio/PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace cv {

double PlaybackClock::Position(double nowSeconds) const {
    const double elapsed = std::max(0.0, nowSeconds - start_);
    if (length_ <= 0.0) return 0.0;
    return loop_ ? std::fmod(elapsed, length_) : std::min(elapsed, length_);
}

}  // namespace cv
