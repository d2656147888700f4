#pragma once
#include <cstdint>
#include <vector>

#include "Routine.h"
#include "Time.h"

namespace cv {

class Behaviour;

/// Runs started routines in the order they were started, resuming each when its wait is over.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Behaviour& owner);
    /// The routine step of a frame.
    void ResumeDue();
    /// Drops the frames of routines whose owner is gone; call before owners are freed.
    void Compact();
    std::size_t RunningCount() const;
    /// A routine is running its step now (started, or resumed by the frame).
    bool Resuming() const { return depth_ > 0; }

    /// Fills the wait of the routine being resumed (called from the promise).
    static void SetWait(Routine::promise_type& p, Routine::WaitKind kind, float seconds);

private:
    struct Entry {
        uint64_t id = 0;
        Behaviour* owner = nullptr;  // checked for liveness; entries are compacted before owners are freed
        Routine::Handle handle;
        bool running = false;
        bool stopRequested = false;
    };
    void Resume(std::size_t index);
    void Kill(std::size_t index);
    bool Due(const Routine::promise_type& p) const;

    const TimeState& time_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    static inline const TimeState* current_ = nullptr;
};

}  // namespace cv
