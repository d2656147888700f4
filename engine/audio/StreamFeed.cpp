/*
 * Feeds the sound device on demand: Fill takes converted bytes from an SDL audio stream and calls
 * Decode only when that runs short. When the file ends, Decode flushes the converter and sets
 * drained_; Fill then hands out what is left, pads with silence and raises ended_. Only ended_ is
 * atomic, so the rest belongs to the thread that calls Fill.
 */
#include "audio/StreamFeed.h"

#include <array>
#include <cstring>

namespace cv {

std::unique_ptr<StreamFeed> StreamFeed::Create(std::unique_ptr<OggDecoder> decoder, DeviceFormat device, bool loop,
                                               std::string& error) {
    SDL_AudioStream* converter =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(decoder->Channels()), decoder->SampleRate(), device.format,
                           static_cast<Uint8>(device.channels), device.sampleRate);
    if (!converter) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<StreamFeed>(new StreamFeed(std::move(decoder), converter, loop));
}

StreamFeed::StreamFeed(std::unique_ptr<OggDecoder> decoder, SDL_AudioStream* converter, bool loop)
    : decoder_(std::move(decoder)), converter_(converter), loop_(loop) {}

StreamFeed::~StreamFeed() { SDL_FreeAudioStream(converter_); }

void StreamFeed::Fill(std::span<std::uint8_t> out) {
    std::size_t written = 0;
    while (written < out.size()) {
        const int got = SDL_AudioStreamGet(converter_, out.data() + written, static_cast<int>(out.size() - written));
        if (got < 0) break;
        written += static_cast<std::size_t>(got);
        if (written < out.size()) {
            // After the flush a short read means the last bytes are out; without this break the
            // loop would not end.
            if (drained_) break;
            Decode();
        }
    }
    std::memset(out.data() + written, 0, out.size() - written);
    // Tested after the copy, so a clip whose last bytes exactly fill the buffer ends in this call.
    if (drained_ && SDL_AudioStreamAvailable(converter_) == 0) ended_.store(true, std::memory_order_release);
}

void StreamFeed::Decode() {
    // A few milliseconds at a time, a whole number of frames for one or two channels.
    std::array<std::uint8_t, 4096> piece;
    std::size_t got = decoder_->Read(piece);
    if (got == 0 && loop_ && decoder_->FrameCount() > 0 && decoder_->Rewind()) got = decoder_->Read(piece);
    if (got == 0 || SDL_AudioStreamPut(converter_, piece.data(), static_cast<int>(got)) != 0) {
        // The converter can hold samples back while resampling; the flush releases that tail.
        SDL_AudioStreamFlush(converter_);
        drained_ = true;
    }
}

}  // namespace cv
