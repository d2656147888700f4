#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

/// A sound with one or two channels and a sample rate, either held in memory as interleaved 16-bit
/// samples or streamed: only its file and length are kept, and the backend decodes the file while it
/// plays (the music, minutes long). Clips are shared, immutable assets; sources and backends keep them
/// through shared pointers.
class AudioClip {
public:
    /// An Ogg Vorbis file of the data (its path there) and the frames it holds.
    struct StreamedFile {
        std::string dataPath;
        std::size_t frameCount = 0;
    };

    /// Throws std::invalid_argument unless channels is 1 or 2, sampleRate is positive and the
    /// sample count is a whole number of frames.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);
    /// A streamed clip; throws std::invalid_argument unless channels is 1 or 2 and sampleRate positive.
    AudioClip(std::string name, StreamedFile stream, int channels, int sampleRate);

    /// Samples from -1 to 1 (clamped), interleaved when stereo.
    static std::shared_ptr<const AudioClip> FromFloat(std::string name, std::span<const float> samples,
                                                      int channels, int sampleRate);
    /// Decodes the bytes of a WAV file; nullptr and one log line when they are not one.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string_view bytes);
    /// The file at a data folder path, loaded once per file: a WAV file (e.g. "Audio/drill_hit.wav")
    /// is decoded into memory; an Ogg Vorbis file (".ogg") becomes a streamed clip, of which only the
    /// headers and the last page are read. A missing or broken file gives nullptr and one log line,
    /// also when asked for again.
    static std::shared_ptr<const AudioClip> Load(std::string_view dataPath);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    /// Frames per second (a frame holds one sample per channel).
    int SampleRate() const { return sampleRate_; }
    std::size_t FrameCount() const { return frameCount_; }
    double LengthSecondsExact() const { return static_cast<double>(FrameCount()) / sampleRate_; }
    /// Seconds the clip plays for once through.
    float LengthSeconds() const { return static_cast<float>(LengthSecondsExact()); }
    /// Empty for a streamed clip.
    std::span<const int16_t> Samples() const { return samples_; }
    bool IsStreamed() const { return !streamPath_.empty(); }
    /// The data path a streamed clip plays from, opened again through the data's reader for each
    /// playing; empty for a clip in memory.
    const std::string& StreamPath() const { return streamPath_; }

private:
    void CheckFormat() const;

    std::string name_;
    std::vector<int16_t> samples_;
    std::string streamPath_;
    std::size_t frameCount_;
    int channels_;
    int sampleRate_;
};

}  // namespace cv
