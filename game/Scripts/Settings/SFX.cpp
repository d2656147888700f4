/*
 * Maps the saved sound switch to a source's volume; UpdateState needs Start's lookup first.
 */
#include "SFX.h"

#include "DataBase/DB.h"
#include "audio/AudioSource.h"
#include "core/SceneObject.h"

void SFX::Start() {
    _audioSource = GetComponent<cv::AudioSource>();
    UpdateState();
}

void SFX::UpdateState() { _audioSource->SetVolume(DataBase::DB::Access->IsSFXOn() ? OnVolume : 0.0f); }
