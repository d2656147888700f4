#pragma once
#include <memory>
#include <vector>

#include "audio/AudioSource.h"
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class AudioClip;
}  // namespace cv

/// Plays the scene's background tracks one after another (in list order, or at random without the
/// same track twice in a row), each faded in, while the saved music switch is on. With the attack
/// track it also cross-fades to that track during an attack and back when the wave is cleared.
/// Volume ramps step once per displayed frame (they go on at a time scale of 0); the wait for the
/// end of a track runs in game time.
class MusicSystem final : public cv::Behaviour {
public:
    /// Volume change of a ramp per displayed frame.
    static constexpr float RampStep = 0.002f;

    /// The instance of the scene loaded last; empty once it is destroyed.
    static inline cv::Ref<MusicSystem> Instance;

    /// The background tracks; at least one.
    std::vector<std::shared_ptr<const cv::AudioClip>> musicSource;
    /// The attack track (read only with isAttackFunc).
    std::shared_ptr<const cv::AudioClip> attackStateSource;
    /// True: list order, the first again after the last; false: random order.
    bool isInOrder = false;
    /// This instance has the attack track (the game scene's).
    bool isAttackFunc = false;

    void Awake() override { Instance = this; }
    /// Takes the audio source of its own object for the background, adds the attack source when
    /// isAttackFunc is set, then applies the switch.
    void Start() override;

    /// Applies DB::Access->IsMusicOn(): on enables the sources and starts the track loop unless one
    /// already runs (that one goes on undisturbed); off stops every routine and silences both sources
    /// at once.
    void UpdateState();
    /// True cross-fades from the background to the attack track, false back to the background
    /// tracks. Does nothing while the music is off, and on an instance without the attack track.
    void SwitchAudio(bool isForAttack);
    /// Restarts the source's clip with a volume ramp from 0 up to 1.
    void Play(cv::AudioSource& source);
    /// Ramps the source's volume down to 0, then stops it.
    void Stop(cv::AudioSource& source);

    /// The source of the background tracks, once the first frame has run.
    cv::AudioSource* BackgroundSource() const { return _audioSource.Get(); }
    /// The source of the attack track, with isAttackFunc, once the first frame has run.
    cv::AudioSource* AttackSource() const { return _audioSourceAttack.Get(); }

private:
    /// One pass per track: choose it, start it with a ramp, wait its length, start the next pass.
    cv::Routine MusicPlaying();
    cv::Routine StartPlaying(cv::Ref<cv::AudioSource> source);
    cv::Routine StopPlaying(cv::Ref<cv::AudioSource> source);
    void ChooseTrack();
    void SetSourcesEnabled(bool enabled);

    cv::Ref<cv::AudioSource> _audioSource;
    cv::Ref<cv::AudioSource> _audioSourceAttack;
    int _previousMusicID = -1;
    int _chosenMusic = 0;
    /// Passes of the track loop alive. A pass starts the next one before it ends, so this is 0 only
    /// while no loop runs (not started yet, or stopped with the routines).
    int _trackLoopPasses = 0;
};
