/*
 * Keeps at most one voice per source. Each start stops the previous voice first, and enabling or
 * disabling the component goes through the same Play and Stop that callers use.
 */
#include "audio/AudioSource.h"

#include <algorithm>

#include "audio/Audio.h"

namespace cv {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    Stop();
    voice_ = Audio::Backend().Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    if (voice_) Audio::Backend().Stop(voice_);
    // Cleared so that later calls skip the backend and Time reads 0 without asking it.
    voice_ = {};
}

bool AudioSource::IsPlaying() const { return voice_ && Audio::Backend().IsPlaying(voice_); }

float AudioSource::Time() const { return voice_ ? Audio::Backend().Position(voice_) : 0.0f; }

void AudioSource::SetVolume(float volume) {
    volume_ = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN reads as silence
    if (voice_) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace cv
