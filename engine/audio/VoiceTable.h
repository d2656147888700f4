#pragma once
#include <cstdint>
#include <vector>

#include "audio/PlaybackClock.h"
#include "audio/Voice.h"

namespace cv {

/// The voices of a backend, one per slot (a mixer channel, or a slot of the silent backend), each
/// with its clock. Starting a voice in a slot ends the one that held it.
class VoiceTable {
public:
    Voice Begin(int slot, PlaybackClock clock);
    /// The clock of a voice that still holds its slot and was not ended, else nullptr.
    const PlaybackClock* Find(Voice voice) const;
    void End(Voice voice);

    int Size() const { return static_cast<int>(entries_.size()); }
    /// True while the slot holds a voice that was not ended and has not finished by nowSeconds.
    bool Busy(int slot, double nowSeconds) const;

private:
    struct Entry {
        uint32_t generation = 0;
        bool open = false;
        PlaybackClock clock;
    };
    static inline uint32_t nextGeneration_ = 0;  // shared by every table: voices never collide

    std::vector<Entry> entries_;
};

}  // namespace cv
