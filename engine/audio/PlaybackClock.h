#pragma once

namespace cv {

/// Where a voice is in its clip, from the moment it started and the clip's length (all in seconds).
class PlaybackClock {
public:
    PlaybackClock() = default;
    PlaybackClock(double startSeconds, double lengthSeconds, bool loop)
        : start_(startSeconds), length_(lengthSeconds), loop_(loop) {}

    /// A non-looping voice has finished once it has played the whole clip.
    bool Finished(double nowSeconds) const { return !loop_ && nowSeconds - start_ >= length_; }
    /// Seconds into the clip, wrapping when looping; the clip's length once finished.
    double Position(double nowSeconds) const;

private:
    double start_ = 0.0;
    double length_ = 0.0;
    bool loop_ = false;
};

}  // namespace cv
