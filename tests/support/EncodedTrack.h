#pragma once
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <vector>

#include "content/synth/OggWriter.h"
#include "platform/DataFolder.h"
#include "platform/FolderSource.h"

namespace cv::test {

/// A 440 Hz sine at half scale, the samples an encoded test track is made from.
inline std::vector<float> Tone(std::size_t frames, int sampleRate) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * 440.0 * static_cast<double>(i) / sampleRate));
    return samples;
}

/// Writes the tone as an Ogg Vorbis file, encoded as the build encodes the music.
inline void WriteEncodedTone(const std::filesystem::path& file, std::size_t frames, int sampleRate) {
    const std::vector<std::uint8_t> bytes = content::OggWriter::encode(Tone(frames, sampleRate), sampleRate);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The file opened as the game opens a data file, for a decoder to read.
inline DataStream OpenTrack(const std::filesystem::path& file) {
    return FolderSource(file.parent_path()).Open(file.filename().string(), DataFolder::kMaxFileBytes).stream;
}

}  // namespace cv::test
