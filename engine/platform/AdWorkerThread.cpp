/*
 * Runs delayed jobs one at a time on a single thread, picking the earliest due from an unsorted
 * list. One mutex guards the list and the flags; wake_ tells the thread that they changed, and
 * idle_ tells waiting callers that the list ran empty or the thread is stopping. Jobs run with the
 * mutex free, so they may post more.
 */
#include "platform/AdWorkerThread.h"

#include <algorithm>

namespace cv {

AdWorkerThread::AdWorkerThread() : thread_([this] { Run(); }) {}

AdWorkerThread::~AdWorkerThread() { Stop(); }

void AdWorkerThread::Post(std::chrono::milliseconds delay, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back({Clock::now() + delay, std::move(job)});
    }
    wake_.notify_one();
}

void AdWorkerThread::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    ++waiters_;
    wake_.notify_one();
    // An empty list is not enough: the last job is erased before it runs, and running_ covers that
    // time.
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !running_); });
    --waiters_;
}

void AdWorkerThread::SetHeld(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    wake_.notify_one();
}

void AdWorkerThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    idle_.notify_all();
    // A job that calls Stop is on this very thread, which cannot join itself.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void AdWorkerThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            continue;
        }
        if (held_ && waiters_ == 0) {
            wake_.wait(lock, [this] { return stopping_ || !held_ || waiters_ > 0; });
            continue;
        }
        // min_element returns the first of equals, so jobs with the same due time keep their
        // posting order.
        auto next = std::min_element(jobs_.begin(), jobs_.end(),
                                     [](const Job& a, const Job& b) { return a.due < b.due; });
        if (const Clock::time_point due = next->due; due > Clock::now()) {
            // A copy: while the lock is let go, a post may move the jobs and their times.
            wake_.wait_until(lock, due);
            continue;  // a sooner job may have come meanwhile
        }
        std::function<void()> work = std::move(next->work);
        jobs_.erase(next);
        running_ = true;
        lock.unlock();
        work();
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

}  // namespace cv
