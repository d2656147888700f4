/*
 * Simulates playback with one clock per voice: Play takes the lowest slot that is not busy, and
 * later queries compare the voice's clock with the current real time.
 */
#include "audio/NullBackend.h"

#include "core/Time.h"

namespace cv {

Voice NullBackend::Play(const std::shared_ptr<const AudioClip>& clip, float, bool loop) {
    if (!clip) return {};
    const double now = Time::RealTime();
    int slot = 0;
    while (slot < voices_.Size() && voices_.Busy(slot, now)) ++slot;
    // When all slots are busy, slot equals Size(), one past the last.
    return voices_.Begin(slot, PlaybackClock(now, clip->LengthSecondsExact(), loop));
}

void NullBackend::Stop(Voice voice) { voices_.End(voice); }

bool NullBackend::IsPlaying(Voice voice) const {
    const PlaybackClock* clock = voices_.Find(voice);
    return clock && !clock->Finished(Time::RealTime());
}

float NullBackend::Position(Voice voice) const {
    return IsPlaying(voice) ? static_cast<float>(voices_.Find(voice)->Position(Time::RealTime())) : 0.0f;
}

}  // namespace cv
