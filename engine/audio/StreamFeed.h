#pragma once
#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "audio/OggDecoder.h"

namespace cv {

/// One streamed clip on its way to the sound device: decodes the file only as the device asks for
/// samples and converts them to the device's format. Fill runs on the audio thread; Ended may be
/// read from any thread.
class StreamFeed {
public:
    /// The device's sample format (a signed one, whose silence is 0), channels and frames per second.
    struct DeviceFormat {
        SDL_AudioFormat format;
        int channels;
        int sampleRate;
    };

    /// nullptr and SDL's reason in error when it cannot convert the decoder's format to the device's.
    static std::unique_ptr<StreamFeed> Create(std::unique_ptr<OggDecoder> decoder, DeviceFormat device, bool loop,
                                              std::string& error);
    ~StreamFeed();
    StreamFeed(const StreamFeed&) = delete;
    StreamFeed& operator=(const StreamFeed&) = delete;

    /// Fills out with the next bytes for the device: the stream from its start, then silence once it
    /// has ended. A looping feed starts again at the first frame when it reaches the last.
    void Fill(std::span<std::uint8_t> out);
    /// True once every frame has been handed out; never while looping.
    bool Ended() const { return ended_.load(std::memory_order_acquire); }

private:
    StreamFeed(std::unique_ptr<OggDecoder> decoder, SDL_AudioStream* converter, bool loop);
    /// Puts the next decoded piece into the converter, or flushes it at the end of the stream.
    void Decode();

    std::unique_ptr<OggDecoder> decoder_;
    SDL_AudioStream* converter_;
    bool loop_;
    bool drained_ = false;  // the decoder is done and the converter flushed
    std::atomic<bool> ended_{false};
};

}  // namespace cv
