#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace cv::content {

/// Encodes mono Ogg Vorbis files at a variable bit rate: the music, which the game streams from disk
/// instead of holding minutes of PCM in memory.
class OggWriter {
public:
    /// Encoder quality from -0.1 to 1; 0.4 gives the music about 85 kbit/s (mono, 44.1 kHz), a
    /// twelfth of its WAV size, with no loss a listener would hear in it.
    static constexpr float Quality = 0.4f;

    /// The complete file contents; samples beyond [-1, 1] are held at the limit. The stream's serial
    /// number is fixed, so the same samples always give the same bytes. A decoder gives back exactly
    /// samples.size() samples. Throws std::runtime_error when the encoder refuses the rate.
    static std::vector<std::uint8_t> encode(std::span<const float> samples, int sampleRate);
    /// Writes the file; throws std::runtime_error when it cannot.
    static void write(const std::filesystem::path& path, std::span<const float> samples, int sampleRate);
};

}  // namespace cv::content
