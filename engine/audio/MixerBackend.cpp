#include "audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "audio/NullBackend.h"
#include "core/Log.h"

namespace cv {
namespace {

constexpr int DeviceRate = 44100;
constexpr Uint16 DeviceFormat = AUDIO_S16SYS;
constexpr int DeviceChannels = 2;
constexpr int DeviceBufferFrames = 1024;
constexpr int FirstChannelCount = 16;

double NowSeconds() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// The clip's samples in the device's format, owned by the chunk (freed by Mix_FreeChunk).
Mix_Chunk* ConvertForDevice(const AudioClip& clip) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), DeviceFormat,
                          DeviceChannels, DeviceRate) < 0)
        return nullptr;
    const auto bytes = static_cast<int>(clip.Samples().size_bytes());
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
    return backend;
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    chunks_.clear();  // every chunk goes before the device closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    std::erase_if(chunks_, [](const auto& entry) { return entry.second.clip.expired(); });
    CachedChunk& cached = chunks_[clip.get()];
    if (!cached.chunk) {
        cached.clip = clip;
        cached.chunk.reset(ConvertForDevice(*clip));
        if (!cached.chunk) {
            Log::Error("Audio: cannot convert '" + clip->Name() + "' for the sound device: " + SDL_GetError());
            chunks_.erase(clip.get());
            return nullptr;
        }
    }
    return cached.chunk.get();
}

int MixerBackend::FreeChannel() {
    for (int channel = 0; channel < channelCount_; ++channel)
        if (!Mix_Playing(channel)) return channel;
    const int first = channelCount_;
    channelCount_ = Mix_AllocateChannels(channelCount_ * 2);
    return first < channelCount_ ? first : -1;
}

Voice MixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return {};
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return {};
    Mix_Volume(channel, MixerVolume(volume));  // before it starts, so the first samples are right
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: cannot play '" + clip->Name() + "': " + Mix_GetError());
        return {};
    }
    if (channel >= static_cast<int>(channelClips_.size())) channelClips_.resize(static_cast<std::size_t>(channel) + 1);
    channelClips_[static_cast<std::size_t>(channel)] = clip;
    return voices_.Begin(channel, PlaybackClock(NowSeconds(), clip->LengthSecondsExact(), loop));
}

void MixerBackend::Stop(Voice voice) {
    if (!voices_.Find(voice)) return;
    Mix_HaltChannel(voice.slot);
    voices_.End(voice);
}

void MixerBackend::SetVolume(Voice voice, float volume) {
    if (voices_.Find(voice)) Mix_Volume(voice.slot, MixerVolume(volume));
}

bool MixerBackend::IsPlaying(Voice voice) const { return voices_.Find(voice) && Mix_Playing(voice.slot); }

float MixerBackend::Position(Voice voice) const {
    return IsPlaying(voice) ? static_cast<float>(voices_.Find(voice)->Position(NowSeconds())) : 0.0f;
}

}  // namespace cv
