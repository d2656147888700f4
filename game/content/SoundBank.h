#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/synth/Signal.h"

namespace cv::content {

enum class ClipKind { Effect, Music };

struct ClipInfo {
    std::string_view name;  ///< file name without its extension (".wav", ".ogg" for music), e.g. "gun_shot"
    ClipKind kind;
    bool loops;  ///< seamless when repeated end to start
};

/// Every sound of the game, synthesised on request. Rendering is deterministic: a clip's samples are
/// the same on every call and every run. Clips are mono at SampleRate, peaks below -1 dBFS.
class SoundBank {
public:
    /// All clips, effects first, in a fixed order.
    static std::span<const ClipInfo> clips();
    static std::optional<ClipInfo> find(std::string_view name);

    /// The clip's samples in [-1, 1]. Throws std::out_of_range for an unknown name.
    static Signal render(std::string_view name);
    /// The clip as 16-bit PCM, as written to its WAV file.
    static std::vector<std::int16_t> renderPcm(std::string_view name);
};

}  // namespace cv::content
