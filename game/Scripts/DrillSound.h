#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class AudioSource;
}

/// Plays the drill's hit and the block's destruction sounds while sound effects are on.
class DrillSound final : public cv::Behaviour {
public:
    /// The scene's service; set at creation, empty once it is destroyed.
    static inline cv::Ref<DrillSound> Instance;

    cv::Ref<cv::AudioSource> blockHitSource;
    cv::Ref<cv::AudioSource> blockDestroyedSource;

    void Awake() override { Instance = this; }

    /// Each hit of a block, from the start of the clip.
    void OnBlockHit();
    /// Each destroyed block, from the start of the clip.
    void OnBlockDestroy();

private:
    void PlayIfSoundOn(cv::AudioSource& source);
};
