#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/DataStream.h"

struct OggVorbis_File;

namespace cv {

/// An Ogg Vorbis file read a piece at a time: its format and length come from the headers and the
/// last page when it opens, its samples only as they are asked for. One thread at a time.
class OggDecoder {
public:
    /// Decodes the stream, which it keeps; nullptr and the reason in error when the stream is empty
    /// (its file could not be opened), is not Ogg Vorbis, has more than two channels or does not say
    /// how long it is.
    static std::unique_ptr<OggDecoder> Open(DataStream stream, std::string& error);
    /// The data file at this path (e.g. "Audio/music_menu.ogg"), opened through the data's reader.
    static std::unique_ptr<OggDecoder> OpenData(std::string_view dataPath, std::string& error);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    /// 1 or 2.
    int Channels() const { return channels_; }
    /// Frames per second.
    int SampleRate() const { return sampleRate_; }
    /// Frames in the whole stream, exactly as many as decoding gives.
    std::size_t FrameCount() const { return frameCount_; }

    /// Decodes the next interleaved 16-bit samples (native byte order) into out, whose size is a whole
    /// number of frames, filling it unless the stream ends first; the number of bytes written, 0 at
    /// the end. A damaged stretch is skipped, a stream damaged past repair reads as ended.
    std::size_t Read(std::span<std::uint8_t> out);
    /// Back to the first frame; false when the file cannot seek there.
    bool Rewind();

private:
    explicit OggDecoder(DataStream stream);

    DataStream stream_;  // declared first: file_ reads it until the very end
    std::unique_ptr<OggVorbis_File> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::size_t frameCount_ = 0;
};

}  // namespace cv
