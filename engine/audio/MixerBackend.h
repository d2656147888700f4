#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/VoiceTable.h"

struct Mix_Chunk;

namespace cv {

/// Plays clips through SDL_mixer: one mixer channel per voice, the voice's volume on its channel.
/// Each clip is converted once to the device's format and kept while the clip lives.
class MixerBackend : public AudioBackend {
public:
    /// Opens the sound device; when that fails, logs one line and returns a NullBackend instead.
    static std::unique_ptr<AudioBackend> Open();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    /// Asks the mixer whether the voice's channel still plays.
    bool IsPlaying(Voice voice) const override;
    float Position(Voice voice) const override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;  // detects a dead clip whose address was reused
        ChunkPtr chunk;
    };

    MixerBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    /// A channel that plays nothing, after adding channels when all are busy.
    int FreeChannel();

    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
    // The clip of each channel's last voice, kept alive so its chunk is not freed while it plays.
    std::vector<std::shared_ptr<const AudioClip>> channelClips_;
    VoiceTable voices_;
    int channelCount_ = 0;
};

}  // namespace cv
