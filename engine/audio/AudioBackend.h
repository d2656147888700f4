#pragma once
#include <memory>

#include "audio/AudioClip.h"
#include "audio/Voice.h"

namespace cv {

/// Plays clips. A voice is one clip playing in one slot; volumes run from 0 (silent) to 1 (full).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts the clip from its beginning; an empty voice when it cannot play.
    virtual Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    /// Silences the voice at once; an ended or empty voice is ignored.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    /// True until the voice is stopped or, not looping, has played its clip's length.
    virtual bool IsPlaying(Voice voice) const = 0;
    /// Seconds into the clip (wrapping when looping); 0 once the voice has ended.
    virtual float Position(Voice voice) const = 0;
};

}  // namespace cv
