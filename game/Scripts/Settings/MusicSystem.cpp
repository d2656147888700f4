/*
 * Runs the background music as a chain of routines: each pass picks a clip, fades it in, waits out
 * its length and starts the next pass. The saved switch starts or ends that chain, and an attack
 * swaps it for a pair of opposite volume ramps on the two sources. Start has to run first, because
 * the other methods use the sources it sets up.
 */
#include "MusicSystem.h"

#include <algorithm>

#include "DataBase/DB.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Random.h"
#include "core/ScopedCount.h"
#include "core/SceneObject.h"

void MusicSystem::Start() {
    _audioSource = GetComponent<cv::AudioSource>();
    if (isAttackFunc) {
        // Audio source defaults apart from the clip: full volume, no looping, so every attack hears
        // the track from its start.
        cv::AudioSource& attack = Owner().AddComponent<cv::AudioSource>();
        attack.SetClip(attackStateSource);
        _audioSourceAttack = attack;
    }
    UpdateState();
}

void MusicSystem::UpdateState() {
    if (DataBase::DB::Access->IsMusicOn()) {
        SetSourcesEnabled(true);
        // A second loop would restart the track at once and later cut tracks short.
        if (_trackLoopPasses == 0) StartRoutine(MusicPlaying());
    } else {
        StopAllRoutines();
        SetSourcesEnabled(false);
    }
}

void MusicSystem::SwitchAudio(bool isForAttack) {
    if (!isAttackFunc || !_audioSource->Enabled()) return;
    // Ends the track loop and any ramp still under way; an old ramp left running would pull a
    // source's volume against the new one.
    StopAllRoutines();
    if (isForAttack) {
        StartRoutine(StopPlaying(_audioSource));
        StartRoutine(StartPlaying(_audioSourceAttack));
    } else {
        // In list order the interrupted track starts over, since its index advances only after the
        // full wait.
        StartRoutine(MusicPlaying());
        StartRoutine(StopPlaying(_audioSourceAttack));
    }
}

void MusicSystem::Play(cv::AudioSource& source) { StartRoutine(StartPlaying(source)); }

void MusicSystem::Stop(cv::AudioSource& source) { StartRoutine(StopPlaying(source)); }

void MusicSystem::SetSourcesEnabled(bool enabled) {
    _audioSource->SetEnabled(enabled);
    if (isAttackFunc) _audioSourceAttack->SetEnabled(enabled);
}

void MusicSystem::ChooseTrack() {
    const int count = static_cast<int>(musicSource.size());
    // With a single track the loop below could never draw a different index.
    if (count == 1 || isInOrder) return;
    do {
        // The upper bound is exclusive. With 3 tracks and 2 played last, a draw of 2 is repeated
        // until 0 or 1 comes; the initial -1 rejects nothing.
        _chosenMusic = cv::Random::Range(0, count);
    } while (_chosenMusic == _previousMusicID);
}

cv::Routine MusicSystem::MusicPlaying() {
    const cv::ScopedCount pass(_trackLoopPasses);
    if (musicSource.empty()) co_return;  // the scene's tracks failed to load: stay silent
    ChooseTrack();
    const std::shared_ptr<const cv::AudioClip> track = musicSource[_chosenMusic];
    _audioSource->SetClip(track);
    StartRoutine(StartPlaying(_audioSource));
    _previousMusicID = _chosenMusic;
    co_await cv::WaitSeconds{track->LengthSeconds()};
    if (isInOrder) _chosenMusic = (_chosenMusic + 1) % static_cast<int>(musicSource.size());
    StartRoutine(MusicPlaying());
}

cv::Routine MusicSystem::StartPlaying(cv::Ref<cv::AudioSource> source) {
    source->SetVolume(0.0f);
    source->Play();
    // The clamp makes the last step land exactly on 1, which ends the loop after about 500 frames.
    // The source is tested again after each wait because it may be destroyed meanwhile.
    while (source && source->Volume() != 1.0f) {
        source->SetVolume(std::min(source->Volume() + RampStep, 1.0f));
        co_await cv::WaitFrame{};
    }
}

cv::Routine MusicSystem::StopPlaying(cv::Ref<cv::AudioSource> source) {
    while (source) {
        if (source->Volume() == 0.0f) {
            source->Stop();
            co_return;
        }
        source->SetVolume(std::max(source->Volume() - RampStep, 0.0f));
        co_await cv::WaitFrame{};
    }
}
