#include <array>
#include <new>
#include <vector>

#include "Routine.h"

namespace cv {
namespace {

// Frames are sorted into classes of 64 bytes up to 4 KiB; larger ones go straight to the heap.
constexpr std::size_t ClassBytes = 64;
constexpr std::size_t Classes = 64;

std::size_t ClassOf(std::size_t size) { return (size + ClassBytes - 1) / ClassBytes; }

/// Released frames by class, ready for the next routine of that size; given back to the heap at the
/// end of the process. Routines run on the main thread only.
struct FrameLists {
    std::array<std::vector<void*>, Classes + 1> lists;
    ~FrameLists() {
        for (std::vector<void*>& list : lists)
            for (void* frame : list) ::operator delete(frame);
    }
};

std::array<std::vector<void*>, Classes + 1>& FreeFrames() {
    static FrameLists frames;
    return frames.lists;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c > Classes) return ::operator new(size);
    std::vector<void*>& list = FreeFrames()[c];
    if (list.empty()) return ::operator new(c * ClassBytes);
    void* frame = list.back();
    list.pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c > Classes) {
        ::operator delete(frame);
        return;
    }
    try {
        FreeFrames()[c].push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

}  // namespace cv
