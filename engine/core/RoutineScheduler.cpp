/*
 * Drives coroutines from the frame loop. Awaiting a wait type calls SetWait, which stores the end
 * condition in the promise; ResumeDue later tests it and resumes the routine. Kill destroys a
 * coroutine frame but leaves an empty entry behind, and entries are erased only while no routine
 * is being resumed, because Resume on the stack still addresses its entry by index.
 */
#include "RoutineScheduler.h"

#include <algorithm>

#include "Behaviour.h"
#include "Guard.h"
#include "SceneObject.h"

namespace cv {

std::suspend_always Routine::promise_type::await_transform(WaitFrame) {
    RoutineScheduler::SetWait(*this, WaitKind::Frame, 0.0f);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    RoutineScheduler::SetWait(*this, WaitKind::GameTime, w.seconds);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    RoutineScheduler::SetWait(*this, WaitKind::RealTime, w.seconds);
    return {};
}

void RoutineScheduler::SetWait(Routine::promise_type& p, Routine::WaitKind kind, float seconds) {
    p.wait = kind;
    p.setOnFrame = current_ ? current_->frameCount : 0;
    if (!current_) return;
    // With game time 10.0, a wait of 0.5 seconds ends once game time reaches 10.5.
    if (kind == Routine::WaitKind::GameTime) p.until = current_->gameTime + seconds;
    if (kind == Routine::WaitKind::RealTime) p.until = current_->realTime + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
    // Another scheduler may have set current_ since; its clock must stay in place.
    if (current_ == &time_) current_ = nullptr;
}

// Runs the routine up to its first wait before returning. The id is valid even if the routine has
// already finished; stopping it then does nothing.
RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    current_ = &time_;
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const uint64_t id = nextId_++;
    entries_.push_back({id, &owner, h, false, false});
    Resume(entries_.size() - 1);
    return RoutineId{id};
}

void RoutineScheduler::Resume(std::size_t index) {
    ++depth_;
    Routine::Handle h = entries_[index].handle;
    entries_[index].running = true;
    GuardedCall(entries_[index].owner->Name(), "routine", [&] {
        h.resume();
        // The promise has caught the exception, so it is rethrown here for GuardedCall to log. The
        // coroutine then counts as done and is killed below.
        if (auto error = h.promise().error) {
            h.promise().error = nullptr;
            std::rethrow_exception(error);
        }
    });
    // Resuming may start routines and grow the vector: address the entry by index again.
    Entry& e = entries_[index];
    e.running = false;
    --depth_;
    if (h.done() || e.stopRequested) Kill(index);
}

void RoutineScheduler::Kill(std::size_t index) {
    Entry& e = entries_[index];
    if (!e.handle) return;
    // A coroutine must not be destroyed while it executes, for example when it stops itself. The
    // request is noted and Resume carries it out after the next suspension.
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::Stop(RoutineId id) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id.value) Kill(i);
}

void RoutineScheduler::StopAllOf(const Behaviour& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == &owner) Kill(i);
}

bool RoutineScheduler::Due(const Routine::promise_type& p) const {
    // Even a wait of 0 seconds therefore lasts until the next frame, and a routine started during
    // ResumeDue is not resumed again in the same pass.
    if (time_.frameCount <= p.setOnFrame) return false;
    switch (p.wait) {
        case Routine::WaitKind::GameTime: return time_.gameTime >= p.until;
        case Routine::WaitKind::RealTime: return time_.realTime >= p.until;
        default: return true;
    }
}

void RoutineScheduler::ResumeDue() {
    current_ = &time_;
    // The size is read anew each round, since a resumed routine may start others.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.handle) continue;
        // An inactive owner ends its routines for good; activating it again does not continue
        // them.
        if (!e.owner->IsAlive() || !e.owner->Owner().ActiveInHierarchy()) {
            Kill(i);
            continue;
        }
        if (Due(e.handle.promise())) Resume(i);
    }
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::Compact() {
    // IsAlive reads the owner's memory, so this must run while destroyed owners are still
    // allocated.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].handle && !entries_[i].owner->IsAlive()) Kill(i);
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.handle); });
}

}  // namespace cv
