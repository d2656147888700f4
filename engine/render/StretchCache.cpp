/*
 * Stores scaled pixel copies in a map under a byte cap, stamping each with the frame it was last
 * found or made. Ages are counted in calls to NextFrame, so it has to run once per frame for
 * HoldsStill and the expiry to work.
 */
#include "render/StretchCache.h"

namespace cv {

const pixels::ArgbRows* StretchCache::Find(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastDrawn = frame_;
    return &found->second.rows;
}

bool StretchCache::HoldsStill(const Key& key) {
    for (Asked& asked : asked_) {
        if (!(asked.key == key)) continue;
        // Recorded in frame 10, a key passes in frame 11 but not in 12.
        const bool still = asked.frame + 1 >= frame_;
        asked.frame = frame_;
        return still;
    }
    // Slots are reused in turn, so the 33rd new key overwrites the first.
    asked_[nextAsked_] = {key, frame_};
    nextAsked_ = (nextAsked_ + 1) % AskedKept;
    return false;
}

const pixels::ArgbRows* StretchCache::Make(const Key& key) {
    const std::size_t bytes = static_cast<std::size_t>(key.drawnWidth) * static_cast<std::size_t>(key.drawnHeight) * 4;
    if (key.drawnWidth <= 0 || key.drawnHeight <= 0 || bytes > CapBytes) return nullptr;
    while (bytes_ + bytes > CapBytes && !entries_.empty()) {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastDrawn < oldest->second.lastDrawn) oldest = it;
        Erase(oldest);
    }
    // The key must not be held already, since its bytes are added unconditionally below.
    Entry& entry = entries_[key];
    entry.pixels.assign(bytes / 4, 0u);
    // The rows point into the entry's own vector, and map entries stay put, so the returned
    // pointer lasts until this entry is erased.
    entry.rows = {entry.pixels.data(), key.drawnWidth * 4, key.drawnWidth, key.drawnHeight};
    entry.lastDrawn = frame_;
    bytes_ += bytes;
    return &entry.rows;
}

void StretchCache::Forget(const Key& key) {
    if (const auto found = entries_.find(key); found != entries_.end()) Erase(found);
}

void StretchCache::NextFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const auto next = std::next(it);
        if (frame_ - it->second.lastDrawn > KeptFrames) Erase(it);
        it = next;
    }
}

void StretchCache::Erase(std::map<Key, Entry>::iterator entry) {
    bytes_ -= entry->second.pixels.size() * 4;
    entries_.erase(entry);
}

}  // namespace cv
