#pragma once
#include "audio/AudioBackend.h"
#include "audio/VoiceTable.h"

namespace cv {

/// Plays nothing, but keeps every voice's position by the engine's real time, so a clip ends after
/// its length exactly as with a device (headless runs, tests, machines without sound).
class NullBackend : public AudioBackend {
public:
    Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    /// Nothing to hear, so nothing to change.
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice voice) const override;
    float Position(Voice voice) const override;

private:
    VoiceTable voices_;
};

}  // namespace cv
