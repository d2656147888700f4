#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace cv::content {

/// Encodes mono 16-bit PCM WAV files (canonical 44-byte header).
class WavWriter {
public:
    /// Rounds to the nearest 16-bit value; anything beyond [-1, 1] is held at the limit.
    static std::vector<std::int16_t> toPcm16(std::span<const float> samples);
    /// The complete file contents.
    static std::vector<std::uint8_t> encode(std::span<const std::int16_t> pcm, int sampleRate);
    /// Writes the file; throws std::runtime_error when it cannot.
    static void write(const std::filesystem::path& path, std::span<const std::int16_t> pcm, int sampleRate);
};

}  // namespace cv::content
