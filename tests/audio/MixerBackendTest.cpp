#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/MixerBackend.h"
#include "audio/NullBackend.h"
#include "platform/LogCapture.h"
#include "support/EncodedTrack.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

/// Opens the mixer on the named SDL audio driver, restoring the environment afterwards.
class MixerBackendTest : public ::testing::Test {
protected:
    MixerBackendTest() { DataFolder::SetRoot(folder_.Path()); }
    ~MixerBackendTest() override {
        backend.reset();  // closes the device while the driver setting still holds
        DataFolder::SetRoot(CV_TEST_DATA_DIR);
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

    /// A streamed clip of an encoded tone in the test's data folder; the file is written unless missing is set.
    std::shared_ptr<const AudioClip> Track(const std::string& name, bool missing = false) {
        constexpr std::size_t Frames = 44100;
        if (!missing) test::WriteEncodedTone(folder_.Path() / (name + ".ogg"), Frames, 44100);
        return std::make_shared<const AudioClip>(name, AudioClip::StreamedFile{name + ".ogg", Frames}, 1, 44100);
    }

    test::LogCapture log;
    std::unique_ptr<AudioBackend> backend;

private:
    test::TempFolder folder_;  // the data folder while the test runs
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

// Streams sound together, as the background and the attack track do through a cross-fade.
TEST_F(MixerBackendTest, StreamsPlayTogetherBesideClipsAndStop) {
    Open("dummy");
    ASSERT_NE(dynamic_cast<MixerBackend*>(backend.get()), nullptr) << (log.Errors().empty() ? "" : log.Errors()[0]);
    const Voice background = backend->Play(Track("background"), 1.0f, true);
    const Voice attack = backend->Play(Track("attack"), 0.5f, true);
    const Voice click = backend->Play(Clip(1, 44100), 1.0f, true);
    for (const Voice& voice : {background, attack, click}) EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_NE(background.slot, attack.slot);
    backend->Stop(background);
    EXPECT_FALSE(backend->IsPlaying(background));
    EXPECT_TRUE(backend->IsPlaying(attack));
    const Voice next = backend->Play(Clip(2, 48000), 1.0f, true);
    EXPECT_EQ(next.slot, background.slot) << "a stopped stream gives its channel back";
    EXPECT_TRUE(backend->IsPlaying(next));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
}

TEST_F(MixerBackendTest, AStreamWhoseFileIsGoneIsRefusedWithOneLogLine) {
    Open("dummy");
    ASSERT_NE(dynamic_cast<MixerBackend*>(backend.get()), nullptr);
    EXPECT_FALSE(backend->Play(Track("gone", true), 1.0f, false));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("gone"), std::string::npos) << log.Errors()[0];
    EXPECT_TRUE(backend->IsPlaying(backend->Play(Clip(1, 44100), 1.0f, true))) << "the rest plays on";
}

}  // namespace
}  // namespace cv
