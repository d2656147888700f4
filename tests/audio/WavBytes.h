/*
 * Builds small WAV files in memory for tests: Pcm16 turns samples into bytes, and WavBytes puts a
 * header in front of them whose sizes follow from the arguments.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace cv::test {

/// The bytes of a plain PCM WAV file holding the given sample bytes.
inline std::string WavBytes(int channels, int sampleRate, int bitsPerSample, const std::string& data) {
    std::string out;
    // Writes the lowest byte first, so 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
    auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const int blockAlign = channels * bitsPerSample / 8;
    out += "RIFF";
    // The size leaves out the first 8 bytes of the file: 4 + 24 + 8 header bytes remain, then the
    // data.
    put(static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // integer PCM
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(sampleRate), 4);
    put(static_cast<uint32_t>(sampleRate * blockAlign), 4);
    put(static_cast<uint32_t>(blockAlign), 2);
    put(static_cast<uint32_t>(bitsPerSample), 2);
    out += "data";
    put(static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

/// Little-endian bytes of 16-bit samples.
inline std::string Pcm16(std::initializer_list<int16_t> samples) {
    std::string out;
    for (int16_t s : samples) {
        const auto u = static_cast<uint16_t>(s);
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
    return out;
}

}  // namespace cv::test
