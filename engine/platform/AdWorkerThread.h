#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cv {

/// The ad stand-in's own thread: runs posted jobs once their delay has passed, in due order, the way
/// a real network answers from its own threads.
class AdWorkerThread {
public:
    using Clock = std::chrono::steady_clock;

    AdWorkerThread();
    /// Stop()s.
    ~AdWorkerThread();
    AdWorkerThread(const AdWorkerThread&) = delete;
    AdWorkerThread& operator=(const AdWorkerThread&) = delete;

    /// From any thread; dropped once stopped.
    void Post(std::chrono::milliseconds delay, std::function<void()> job);
    /// Blocks until no job is waiting or running (jobs posted by a running job included); jobs run
    /// meanwhile even while held.
    void WaitUntilIdle();
    /// While held, due jobs wait (tests choose the frame an answer arrives in).
    void SetHeld(bool held);
    /// Ends the thread; jobs not yet run are dropped. Idempotent.
    void Stop();
    std::thread::id Id() const { return thread_.get_id(); }

private:
    struct Job {
        Clock::time_point due;
        std::function<void()> work;
    };

    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> jobs_;
    bool running_ = false;  // a job is being run
    bool stopping_ = false;
    bool held_ = false;
    int waiters_ = 0;  // WaitUntilIdle calls in progress, which lift the hold
    std::thread thread_;
};

}  // namespace cv
