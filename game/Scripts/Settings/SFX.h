#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class AudioSource;
}

/// Sets the volume of the scene's sound-effect source (the one on its own object) from the saved
/// sound switch.
class SFX final : public cv::Behaviour {
public:
    /// Volume of the source while sound effects are on.
    static constexpr float OnVolume = 0.2f;

    /// The scene's instance; set at creation, empty once it is destroyed.
    static inline cv::Ref<SFX> Instance;

    void Awake() override { Instance = this; }
    /// Finds the source and applies the switch.
    void Start() override;

    /// Applies DB::Access->IsSFXOn(): OnVolume when on, silence when off.
    void UpdateState();

private:
    cv::Ref<cv::AudioSource> _audioSource;
};
