#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

/// A sound held in memory: interleaved 16-bit samples, one or two channels, a sample rate.
/// Clips are shared, immutable assets; sources and backends keep them through shared pointers.
class AudioClip {
public:
    /// Throws std::invalid_argument unless channels is 1 or 2, sampleRate is positive and the
    /// sample count is a whole number of frames.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);

    /// Samples from -1 to 1 (clamped), interleaved when stereo.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, std::span<const float> samples,
                                                      int channels, int sampleRate);
    /// Decodes the bytes of a WAV file; nullptr and one log line when they are not one.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string_view bytes);
    /// The WAV file at a data folder path (e.g. "Audio/drill_hit.wav"), loaded once per file; a
    /// missing or broken file gives nullptr and one log line, also when asked for again.
    static std::shared_ptr<const AudioClip> Load(std::string_view dataPath);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    /// Frames per second (a frame holds one sample per channel).
    int SampleRate() const { return sampleRate_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double LengthSecondsExact() const { return static_cast<double>(FrameCount()) / sampleRate_; }
    /// Seconds the clip plays for once through.
    float LengthSeconds() const { return static_cast<float>(LengthSecondsExact()); }
    std::span<const int16_t> Samples() const { return samples_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace cv
