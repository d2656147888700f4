/*
 * Plays clips on SDL_mixer channels, or hands back a silent backend when the sound device cannot
 * be opened. Play sends an in-memory clip through the cache of converted chunks and a streamed one
 * through a feed that overwrites looping silence; both take their channel from FreeChannel, and
 * its number becomes the voice's slot. Later calls look the voice up in the voice table first, so
 * an outdated handle cannot touch a channel that has passed to another voice. The per-channel
 * records keep alive the clip and feed that the audio thread may still be reading.
 */
#include "audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "audio/NullBackend.h"
#include "audio/OggDecoder.h"
#include "core/Log.h"

namespace cv {
namespace {

constexpr int DeviceRate = 44100;
constexpr Uint16 DeviceFormat = AUDIO_S16SYS;
constexpr int DeviceChannels = 2;
constexpr int DeviceBufferFrames = 1024;
constexpr int FirstChannelCount = 16;

double NowSeconds() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

// Maps 0 to 1 onto the mixer's 0 to 128, rounded to the nearest step: 0.7 gives 89.6, so 90.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// The clip's samples in the device's format, owned by the chunk (freed by Mix_FreeChunk).
Mix_Chunk* ConvertForDevice(const AudioClip& clip) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), DeviceFormat,
                          DeviceChannels, DeviceRate) < 0)
        return nullptr;
    const auto bytes = static_cast<int>(clip.Samples().size_bytes());
    // SDL converts in place, so the buffer must have room for the largest intermediate result,
    // len_mult times the input. One second of mono at 22050 Hz is 44100 bytes and grows to about
    // 176400 as stereo at 44100 Hz. It comes from SDL_malloc because Mix_FreeChunk releases it
    // with SDL_free.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult)));
    if (!buffer) return nullptr;
    std::memcpy(buffer, clip.Samples().data(), static_cast<std::size_t>(bytes));
    int converted = bytes;
    if (cvt.needed) {
        cvt.buf = buffer;
        cvt.len = bytes;
        if (SDL_ConvertAudio(&cvt) < 0) {
            SDL_free(buffer);
            return nullptr;
        }
        converted = cvt.len_cvt;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(converted));
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;  // hands the buffer to the chunk
    return chunk;
}

/// Silence as long as one device buffer, the chunk that a streaming channel loops.
Mix_Chunk* MakeSilence() {
    // 2 bytes times 2 channels times 1024 frames: 4096 bytes, all zero, which is silence in a
    // signed format.
    const std::size_t bytes = sizeof(int16_t) * DeviceChannels * DeviceBufferFrames;
    auto* buffer = static_cast<Uint8*>(SDL_calloc(1, bytes));
    Mix_Chunk* chunk = buffer ? Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(bytes)) : nullptr;
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;
    return chunk;
}

/// The channel's effect: its silence goes in, the stream's next samples come out, before the
/// channel's volume is applied.
void SDLCALL FeedChannel(int, void* stream, int length, void* feed) {
    static_cast<StreamFeed*>(feed)->Fill({static_cast<std::uint8_t*>(stream), static_cast<std::size_t>(length)});
}

}  // namespace

void MixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<AudioBackend> MixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        return std::make_unique<NullBackend>();
    }
    // No changes allowed: SDL adapts the device to this one format, which every chunk is made in.
    if (Mix_OpenAudioDevice(DeviceRate, DeviceFormat, DeviceChannels, DeviceBufferFrames, nullptr, 0) != 0) {
        Log::Error(std::string("Audio: cannot open the sound device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullBackend>();
    }
    std::unique_ptr<MixerBackend> backend(new MixerBackend());
    backend->channelCount_ = Mix_AllocateChannels(FirstChannelCount);
    backend->silence_.reset(MakeSilence());
    return backend;
}

// The members are emptied by hand because their own destructors run only after this body, when the
// device is already closed.
MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);  // also removes the streams' effects, so no feed is read after this
    channels_.clear();
    chunks_.clear();  // every chunk goes before the device closes
    silence_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    // Dead clips go first: a new clip can get the address of a destroyed one and would otherwise
    // find the old sound under its key. A chunk that is playing is not dropped here, since its
    // channel's record holds the clip.
    std::erase_if(chunks_, [](const auto& entry) { return entry.second.clip.expired(); });
    CachedChunk& cached = chunks_[clip.get()];
    if (!cached.chunk) {
        cached.clip = clip;
        cached.chunk.reset(ConvertForDevice(*clip));
        if (!cached.chunk) {
            Log::Error("Audio: cannot convert '" + clip->Name() + "' for the sound device: " + SDL_GetError());
            // Without this an empty entry would stay behind; the next Play tries the conversion
            // again.
            chunks_.erase(clip.get());
            return nullptr;
        }
    }
    return cached.chunk.get();
}

// Grows the records on demand. The reference lasts only until the next growth, but a feed keeps
// its address when its record moves, so the pointer held by the channel's effect stays valid.
MixerBackend::ChannelUse& MixerBackend::Use(int channel) {
    if (channel >= static_cast<int>(channels_.size())) channels_.resize(static_cast<std::size_t>(channel) + 1);
    return channels_[static_cast<std::size_t>(channel)];
}

const StreamFeed* MixerBackend::FeedOf(int channel) const {
    return channel < static_cast<int>(channels_.size()) ? channels_[static_cast<std::size_t>(channel)].feed.get()
                                                        : nullptr;
}

// A streaming channel loops its silence without end, so the mixer alone would report it as playing
// forever; the feed tells when the sound is over.
bool MixerBackend::Busy(int channel) const {
    const StreamFeed* feed = FeedOf(channel);
    return Mix_Playing(channel) && !(feed && feed->Ended());
}

// The halt must come first: it takes the effect off the channel, and until then the audio thread
// may be reading the feed. The clip stays in the record until the channel's next voice replaces
// it.
void MixerBackend::Release(int channel) {
    Mix_HaltChannel(channel);
    if (channel < static_cast<int>(channels_.size())) channels_[static_cast<std::size_t>(channel)].feed.reset();
}

int MixerBackend::FreeChannel() {
    for (int channel = 0; channel < channelCount_; ++channel) {
        if (Busy(channel)) continue;
        Release(channel);  // an ended stream's channel still loops its silence
        return channel;
    }
    // All channels are busy, so their number doubles and the first new one is used: with 16 busy
    // there are then 32, and channel 16 is returned. If the mixer adds none, the result is -1.
    const int first = channelCount_;
    channelCount_ = Mix_AllocateChannels(channelCount_ * 2);
    return first < channelCount_ ? first : -1;
}

int MixerBackend::StartChunk(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return -1;
    Mix_Volume(channel, MixerVolume(volume));  // before it starts, so the first samples are right
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: cannot play '" + clip->Name() + "': " + Mix_GetError());
        return -1;
    }
    return channel;
}

int MixerBackend::StartStream(const AudioClip& clip, float volume, bool loop) {
    // The file is opened before a channel is looked for, so a broken one costs no channel.
    std::string error;
    auto decoder = OggDecoder::OpenData(clip.StreamPath(), error);
    auto feed = decoder ? StreamFeed::Create(std::move(decoder), {DeviceFormat, DeviceChannels, DeviceRate}, loop, error)
                        : nullptr;
    if (!feed) {
        Log::Error("Audio: cannot stream '" + clip.Name() + "': " + error);
        return -1;
    }
    // Without the silent chunk nothing could keep a channel running for the effect, so streams are
    // refused while clips in memory still play.
    const int channel = silence_ ? FreeChannel() : -1;
    if (channel < 0) return -1;
    Mix_Volume(channel, MixerVolume(volume));
    // The effect goes on first, so the stream's first samples are its first device buffer.
    if (!Mix_RegisterEffect(channel, FeedChannel, nullptr, feed.get())) {
        Log::Error("Audio: cannot stream '" + clip.Name() + "': " + Mix_GetError());
        return -1;
    }
    if (Mix_PlayChannel(channel, silence_.get(), -1) < 0) {
        Log::Error("Audio: cannot play '" + clip.Name() + "': " + Mix_GetError());
        Mix_UnregisterEffect(channel, FeedChannel);
        return -1;
    }
    // The audio thread may already be using the feed by now; moving the pointer into the record
    // changes its owner, not its address.
    Use(channel).feed = std::move(feed);
    return channel;
}

Voice MixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return {};
    const int channel = clip->IsStreamed() ? StartStream(*clip, volume, loop) : StartChunk(clip, volume, loop);
    if (channel < 0) return {};
    // From here the channel itself keeps the clip alive, even if the caller lets go of it.
    Use(channel).clip = clip;
    return voices_.Begin(channel, PlaybackClock(NowSeconds(), clip->LengthSecondsExact(), loop));
}

void MixerBackend::Stop(Voice voice) {
    if (!voices_.Find(voice)) return;
    Release(voice.slot);
    voices_.End(voice);
}

void MixerBackend::SetVolume(Voice voice, float volume) {
    if (voices_.Find(voice)) Mix_Volume(voice.slot, MixerVolume(volume));
}

bool MixerBackend::IsPlaying(Voice voice) const { return voices_.Find(voice) && Busy(voice.slot); }

// Reads the voice's clock, not the mixer, which decides only whether there is a position at all.
// If the clock reaches the end before the channel does, a clip that does not loop reports its full
// length until the channel stops.
float MixerBackend::Position(Voice voice) const {
    return IsPlaying(voice) ? static_cast<float>(voices_.Find(voice)->Position(NowSeconds())) : 0.0f;
}

}  // namespace cv
