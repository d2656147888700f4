/*
 * Plays the drill sounds, reading the sound-effects switch from the settings store anew at each
 * call.
 */
#include "DrillSound.h"

#include "DataBase/DB.h"
#include "audio/AudioSource.h"

void DrillSound::OnBlockHit() { PlayIfSoundOn(*blockHitSource); }

void DrillSound::OnBlockDestroy() { PlayIfSoundOn(*blockDestroyedSource); }

void DrillSound::PlayIfSoundOn(cv::AudioSource& source) {
    if (DataBase::DB::Access->IsSFXOn()) source.Play();
}
