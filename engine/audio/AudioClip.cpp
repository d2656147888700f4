#include "audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "audio/OggDecoder.h"
#include "core/Log.h"
#include "platform/DataFolder.h"

namespace cv {
namespace {

// SDL's record of a sound's rate, sample format and channels, as SDL_LoadWAV_RW fills it.
using SoundFormat = std::remove_pointer_t<decltype(SDL_LoadWAV_RW(nullptr, 0, nullptr, nullptr, nullptr))>;

struct WavBuffer {
    ~WavBuffer() { SDL_FreeWAV(data); }
    Uint8* data = nullptr;
    Uint32 length = 0;
};

/// SDL reads every WAV flavour (8/16/32-bit, float, ADPCM); it is converted here to 16-bit samples
/// with the file's own rate, and mono kept mono, anything wider folded to stereo.
std::shared_ptr<const AudioClip> DecodeWav(std::string name, std::string_view bytes, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SoundFormat format;
    WavBuffer wav;
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &format, &wav.data, &wav.length)) {
        error = SDL_GetError();
        return nullptr;
    }
    const int channels = format.channels == 1 ? 1 : 2;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, channels, format.freq) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The game's own files are 16-bit already and go straight from SDL's buffer into the clip.
    const Uint8* pcm = wav.data;
    std::size_t pcmBytes = wav.length;
    std::vector<Uint8> converted;
    if (cvt.needed) {
        converted.resize(static_cast<std::size_t>(wav.length) * std::max(1, cvt.len_mult));
        std::memcpy(converted.data(), wav.data, wav.length);
        cvt.buf = converted.data();
        cvt.len = static_cast<int>(wav.length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            error = SDL_GetError();
            return nullptr;
        }
        pcm = converted.data();
        pcmBytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    // A truncated last frame is dropped rather than refusing the whole file.
    const std::size_t frameBytes = sizeof(int16_t) * static_cast<std::size_t>(channels);
    std::vector<int16_t> samples((pcmBytes / frameBytes) * static_cast<std::size_t>(channels));
    std::memcpy(samples.data(), pcm, samples.size() * sizeof(int16_t));
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, format.freq);
}

std::shared_ptr<const AudioClip> ReadWav(std::string_view dataPath) {
    const auto bytes = DataFolder::ReadText(dataPath);  // logs its own line when the file is missing
    return bytes ? AudioClip::FromWav(std::string(dataPath), *bytes) : nullptr;
}

/// Reads the stream's format and length now, so a damaged file is refused at once rather than when
/// it would start to play.
std::shared_ptr<const AudioClip> OpenStream(std::string dataPath) {
    std::string error;
    const auto decoder = OggDecoder::OpenData(dataPath, error);
    if (!decoder) {
        Log::Error("AudioClip: '" + dataPath + "' cannot be streamed: " + error);
        return nullptr;
    }
    const AudioClip::StreamedFile stream{dataPath, decoder->FrameCount()};
    return std::make_shared<const AudioClip>(std::move(dataPath), stream, decoder->Channels(), decoder->SampleRate());
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), frameCount_(0), channels_(channels), sampleRate_(sampleRate) {
    CheckFormat();
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument("AudioClip '" + name_ + "': samples do not fill whole frames");
    frameCount_ = samples_.size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(std::string name, StreamedFile stream, int channels, int sampleRate)
    : name_(std::move(name)),
      streamPath_(std::move(stream.dataPath)),
      frameCount_(stream.frameCount),
      channels_(channels),
      sampleRate_(sampleRate) {
    CheckFormat();
}

void AudioClip::CheckFormat() const {
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("AudioClip '" + name_ + "': " + std::to_string(channels_) + " channels");
    if (sampleRate_ <= 0)
        throw std::invalid_argument("AudioClip '" + name_ + "': sample rate " + std::to_string(sampleRate_));
}

std::shared_ptr<const AudioClip> AudioClip::FromFloat(std::string name, std::span<const float> samples,
                                                      int channels, int sampleRate) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm), channels, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
    std::string error;
    auto clip = DecodeWav(name, bytes, error);
    if (!clip) Log::Error("AudioClip: '" + name + "' is not a readable WAV file: " + error);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view dataPath) {
    // Keyed by where the file is, so a moved data folder is not served stale clips. Failures are
    // kept as well: a missing sound is reported once, not at every shot.
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    std::string where = DataFolder::Source().Where(dataPath);
    if (auto found = cache.find(where); found != cache.end()) return found->second;
    auto clip = dataPath.ends_with(".ogg") ? OpenStream(std::string(dataPath)) : ReadWav(dataPath);
    cache.emplace(std::move(where), clip);
    return clip;
}

}  // namespace cv
