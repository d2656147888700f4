#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/MixerBackend.h"
#include "audio/NullBackend.h"
#include "platform/LogCapture.h"

namespace cv {
namespace {

/// Opens the mixer on the named SDL audio driver, restoring the environment afterwards.
class MixerBackendTest : public ::testing::Test {
protected:
    ~MixerBackendTest() override {
        backend.reset();  // closes the device while the driver setting still holds
        if (previous_) setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

    void Open(const char* driver) {
        if (const char* value = getenv("SDL_AUDIODRIVER")) previous_ = value;
        setenv("SDL_AUDIODRIVER", driver, 1);
        backend = MixerBackend::Open();
    }

    static std::shared_ptr<const AudioClip> Clip(int channels, int rate) {
        return AudioClip::FromFloat("tone", std::vector<float>(static_cast<std::size_t>(channels * rate / 10), 0.1f),
                                    channels, rate);
    }

    test::LogCapture log;
    std::unique_ptr<AudioBackend> backend;

private:
    std::optional<std::string> previous_;
};

TEST_F(MixerBackendTest, WithoutADeviceFallsBackToSilenceWithOneLogLine) {
    Open("no-such-driver");
    EXPECT_NE(dynamic_cast<NullBackend*>(backend.get()), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// The dummy driver drains the mixer in real time, so only looping voices have a known state here.
TEST_F(MixerBackendTest, PlaysStopsAndOutlivesItsFirstChannels) {
    Open("dummy");
    ASSERT_NE(dynamic_cast<MixerBackend*>(backend.get()), nullptr) << (log.Errors().empty() ? "" : log.Errors()[0]);
    std::vector<Voice> voices;
    for (int i = 0; i < 20; ++i) {
        // Mono and stereo at rates other than the device's, so every clip is converted. The clips
        // are temporaries: the backend keeps each alive while it plays.
        voices.push_back(backend->Play(Clip(1 + i % 2, i % 3 == 0 ? 22050 : 48000), 0.5f, true));
        backend->SetVolume(voices.back(), 0.25f);
    }
    for (const Voice& voice : voices) EXPECT_TRUE(backend->IsPlaying(voice));
    backend->Stop(voices[0]);
    EXPECT_FALSE(backend->IsPlaying(voices[0]));
    EXPECT_EQ(backend->Position(voices[0]), 0.0f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MixerBackendTest, AnEndedVoiceStaysEndedWhenItsChannelIsReused) {
    Open("dummy");
    const auto clip = Clip(1, 44100);
    const Voice first = backend->Play(clip, 1.0f, true);
    backend->Stop(first);
    const Voice second = backend->Play(clip, 1.0f, true);
    ASSERT_EQ(second.slot, first.slot);
    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(second));
    backend->Stop(first);
    EXPECT_TRUE(backend->IsPlaying(second)) << "stopping a stale voice leaves the channel's new one alone";
}

}  // namespace
}  // namespace cv
