/*
 * Tells voices apart by generation. Begin overwrites the slot's entry, so older handles stop
 * matching: if slot 2 gave generation 5 and then 6, Find returns nullptr for 5. End closes the
 * entry but keeps its place.
 */
#include "audio/VoiceTable.h"

namespace cv {

Voice VoiceTable::Begin(int slot, PlaybackClock clock) {
    if (slot >= Size()) entries_.resize(static_cast<std::size_t>(slot) + 1);
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    if (++nextGeneration_ == 0) ++nextGeneration_;  // 0 is the empty voice
    entry = {nextGeneration_, true, clock};
    return {slot, entry.generation};
}

const PlaybackClock* VoiceTable::Find(Voice voice) const {
    if (!voice || voice.slot < 0 || voice.slot >= Size()) return nullptr;
    const Entry& entry = entries_[static_cast<std::size_t>(voice.slot)];
    return entry.open && entry.generation == voice.generation ? &entry.clock : nullptr;
}

void VoiceTable::End(Voice voice) {
    if (Find(voice)) entries_[static_cast<std::size_t>(voice.slot)].open = false;
}

bool VoiceTable::Busy(int slot, double nowSeconds) const {
    // Unlike Find this indexes unchecked, so slot must lie between 0 and Size() - 1.
    const Entry& entry = entries_[static_cast<std::size_t>(slot)];
    return entry.open && !entry.clock.Finished(nowSeconds);
}

}  // namespace cv
