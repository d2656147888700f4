/*
 * Converts float samples to 16-bit PCM and wraps them in a WAV container. toPcm16 produces the
 * samples that encode and write take. The whole file is built in memory, header first, and write
 * then saves it in one go.
 */
#include "content/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace cv::content {
namespace {

// Chunk tags are exactly four characters, so no terminator is added.
void putText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// WAV is little-endian whatever the machine is.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::vector<std::int16_t> WavWriter::toPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping comes first because a larger value would not fit 16 bits. Scaling by 32767 is
        // symmetric: -1 becomes -32767, and 0.5 becomes 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

std::vector<std::uint8_t> WavWriter::encode(std::span<const std::int16_t> pcm, int sampleRate) {
    constexpr std::uint32_t Channels = 1;
    constexpr std::uint32_t BytesPerSample = 2;
    // The header stores sizes in 32 bits, so the data plus 36 must fit that range.
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * BytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putText(out, "RIFF");
    // Counts everything after this field, which is the 44-byte header less its first 8 bytes. For
    // 100 samples it is 236, in a file of 244 bytes.
    putLittleEndian(out, 36 + dataBytes, 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    putLittleEndian(out, 16, 4);  // size of the PCM format block
    putLittleEndian(out, 1, 2);   // integer PCM
    putLittleEndian(out, Channels, 2);
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 88200 at 44100 Hz.
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * Channels * BytesPerSample, 4);
    putLittleEndian(out, Channels * BytesPerSample, 2);
    putLittleEndian(out, 8 * BytesPerSample, 2);
    putText(out, "data");
    putLittleEndian(out, dataBytes, 4);
    // Going through uint16_t keeps the two's complement bits, so -2 is stored as FE FF.
    for (std::int16_t sample : pcm) putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

void WavWriter::write(const std::filesystem::path& path, std::span<const std::int16_t> pcm, int sampleRate) {
    std::vector<std::uint8_t> bytes = encode(pcm, sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace cv::content
