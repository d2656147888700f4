#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace cv {

/// Wait until the next frame's routine step.
struct WaitFrame {};
/// Wait this many seconds of game time (stands still while the time scale is 0).
struct WaitSeconds {
    float seconds = 0.0f;
};
/// Wait this many seconds of real time (goes on while the time scale is 0).
struct WaitRealSeconds {
    float seconds = 0.0f;
};

/// The result type of a routine: a coroutine started on a behaviour with StartRoutine.
/// Write routines as member functions taking their parameters by value.
class Routine {
public:
    enum class WaitKind : uint8_t { None, Frame, GameTime, RealTime };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;      // game or real time at which the wait ends
        uint64_t setOnFrame = 0;  // a wait never ends in the frame that set it
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        /// Coroutine frames come from free lists kept by size, so routines started again and again
        /// (every shot, burst and attack) allocate nothing once the lists hold enough frames.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        std::suspend_always await_transform(WaitFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Identifies a started routine so that it can be stopped; 0 is "none".
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace cv
