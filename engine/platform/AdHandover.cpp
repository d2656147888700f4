/*
 * Queues callables under a mutex and runs them on the draining thread outside the lock, so work
 * may post again without deadlock.
 */
#include "platform/AdHandover.h"

namespace cv {

void AdHandover::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
}

void AdHandover::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(posted_);
    }
    for (auto& work : batch) work();
}

std::size_t AdHandover::Pending() const {
    std::lock_guard lock(mutex_);
    return posted_.size();
}

}  // namespace cv
