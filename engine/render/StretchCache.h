#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "PixelLoops.h"

namespace cv {

/// Scaled copies of parts of pictures, kept while they are drawn: a panel stretched from its slices
/// is scaled once, then copied unscaled every frame. Pictures never change, so a copy is good while
/// its picture lives; a copy not drawn for a while, or past the size cap, is let go. Only a size
/// that holds still is kept: a growing effect, drawn at a new size every frame, would fill the cap
/// with copies drawn once.
class StretchCache {
public:
    /// Identifies one scaled copy: the picture's id, the part of it and the size drawn.
    struct Key {
        uint64_t picture = 0;
        int x = 0, y = 0, width = 0, height = 0;
        int drawnWidth = 0, drawnHeight = 0;
        auto Tied() const { return std::tie(picture, x, y, width, height, drawnWidth, drawnHeight); }
        bool operator<(const Key& other) const { return Tied() < other.Tied(); }
        bool operator==(const Key& other) const { return Tied() == other.Tied(); }
    };
    static constexpr std::size_t CapBytes = 4u << 20;
    static constexpr uint64_t KeptFrames = 120;

    /// The copy kept for `key`, now counted as drawn, or nullptr.
    const pixels::ArgbRows* Find(const Key& key);
    /// Whether `key` (not kept) was asked for in the frame before as well, so a kept copy would serve
    /// again; remembers that it was asked for in this one.
    bool HoldsStill(const Key& key);
    /// Room for the copy of `key`, for the caller to fill, making room by letting go of the copies
    /// drawn longest ago; nullptr for a copy larger than the cap.
    const pixels::ArgbRows* Make(const Key& key);
    /// Lets go of the copy of `key` (one that could not be filled).
    void Forget(const Key& key);
    /// Lets go of copies not drawn for KeptFrames frames.
    void NextFrame();
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        std::vector<uint32_t> pixels;
        pixels::ArgbRows rows;
        uint64_t lastDrawn = 0;
    };
    void Erase(std::map<Key, Entry>::iterator entry);

    struct Asked {
        Key key;
        uint64_t frame = 0;
    };
    static constexpr std::size_t AskedKept = 32;  // sizes asked for lately, not kept

    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    uint64_t frame_ = 1;  // asked-for records start at 0: never the frame before
    std::array<Asked, AskedKept> asked_{};
    std::size_t nextAsked_ = 0;
};

}  // namespace cv
