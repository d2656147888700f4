#pragma once

namespace cv {

/// Adds one to a counter for as long as it lives. Held in a routine's frame, the counter tells whether
/// such a routine still runs, however it ends: finished, stopped, or with its object.
class ScopedCount {
public:
    explicit ScopedCount(int& count) : count_(count) { ++count_; }
    ~ScopedCount() { --count_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& count_;
};

}  // namespace cv
