#pragma once
#include <memory>

#include "audio/AudioClip.h"
#include "audio/Voice.h"
#include "core/Behaviour.h"

namespace cv {

/// Plays one clip at a time through the installed backend. Sound runs in real time: it goes on
/// while the game's time scale is 0. Switching the source off, deactivating its object or
/// destroying it silences it at once.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    /// Stops what is playing; the new clip waits for Play.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// Plays the clip from its beginning. Ignored without a clip or while the source is switched
    /// off or its object inactive.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when not playing.
    float Time() const;

    /// 0 (silent) to 1 (full, the default); values outside are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// Takes effect at the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Plays each time the source is switched on with its object active (off by default).
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    /// Starts the clip when playOnAwake is set.
    void OnEnable() override;
    /// Silences the clip.
    void OnDisable() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    Voice voice_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
};

}  // namespace cv
