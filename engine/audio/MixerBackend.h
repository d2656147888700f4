#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/StreamFeed.h"
#include "audio/VoiceTable.h"

struct Mix_Chunk;

namespace cv {

/// Plays clips through SDL_mixer: one mixer channel per voice, the voice's volume on its channel.
/// Each clip in memory is converted once to the device's format and kept while the clip lives. A
/// streamed clip is decoded while it plays: its channel loops a short silence that the stream's feed
/// writes over (SDL_mixer's single music stream could not sound two tracks through a cross-fade).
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

    /// What a channel's last voice plays: its clip, kept alive so its chunk is not freed while it
    /// plays, and for a streamed clip the feed that the channel's effect reads.
    struct ChannelUse {
        std::shared_ptr<const AudioClip> clip;
        std::unique_ptr<StreamFeed> feed;
    };

    MixerBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    /// Starts the clip from memory on a free channel; the channel, or -1.
    int StartChunk(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    /// Opens the clip's file and starts streaming it on a free channel; the channel, or -1.
    int StartStream(const AudioClip& clip, float volume, bool loop);
    /// A channel that plays nothing (or a stream that has ended), after adding channels when all are busy.
    int FreeChannel();
    bool Busy(int channel) const;
    /// Halts the channel and lets its stream go.
    void Release(int channel);
    ChannelUse& Use(int channel);
    const StreamFeed* FeedOf(int channel) const;

    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
    ChunkPtr silence_;  // looped under every stream
    std::vector<ChannelUse> channels_;
    VoiceTable voices_;
    int channelCount_ = 0;
};

}  // namespace cv
