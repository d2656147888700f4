/*
 * Checks when an AudioSource starts, restarts, wraps and falls silent, with a silent backend in
 * place of a device. The fixture builds one speaker on the test engine and installs a backend that
 * counts voices; tests call Play, move time on with Step and compare the source's state with the
 * frames that have passed. The counter lives in the fixture and the backend writes to it through a
 * pointer, so the fixture uninstalls the backend before its own members go.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "audio/Audio.h"
#include "audio/AudioSource.h"
#include "audio/NullBackend.h"
#include "support/EngineTest.h"

namespace cv {
namespace {

/// The silent backend, remembering which voices were started and not stopped, so a test can see
/// that the backend itself went quiet and not only the source's view of it.
class SpyBackend : public NullBackend {
public:
    explicit SpyBackend(int* sounding) : sounding_(sounding) {}
    Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
        const Voice voice = NullBackend::Play(clip, volume, loop);
        // A refused play gives a voice that tests false and is not counted.
        if (voice) ++*sounding_;
        return voice;
    }
    void Stop(Voice voice) override {
        // Asked before the base class stops the voice, because afterwards it would no longer be
        // playing and the count would never fall. Stopping a voice twice subtracts it once.
        if (IsPlaying(voice)) --*sounding_;
        NullBackend::Stop(voice);
    }

private:
    int* sounding_;
};

/// A source on its own object, with a half-second clip and the spying backend installed.
class AudioSourceTest : public test::EngineTest {
protected:
    AudioSourceTest() {
        Audio::Install(std::make_unique<SpyBackend>(&sounding));
        // 22050 mono samples at 44100 Hz last 0.5 s, which is 30 steps of the test clock.
        source.SetClip(AudioClip::FromFloat("half", std::vector<float>(22050, 0.25f), 1, 44100));
    }
    ~AudioSourceTest() override { Audio::Install(nullptr); }

    int sounding = 0;  // declared before the source, whose teardown stops its voice
    SceneObject& object = engine.CreateObject("speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInRealTimeAtAnyTimeScale) {
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        // At scale 0 game time stands still, so the second pass succeeds only if the source counts
        // real time.
        Time::SetTimeScale(scale);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        Step(29);
        EXPECT_TRUE(source.IsPlaying()) << "29 frames are short of half a second";
        EXPECT_NEAR(source.Time(), 29 * FrameSeconds, 1e-4);
        Step(1);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    source.Play();
    Step(20);
    source.Play();
    // The 40 steps in all exceed the clip's 30, so without the restart the source would have ended
    // by now.
    Step(20);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 20 * FrameSeconds, 1e-4);
    EXPECT_EQ(sounding, 1) << "the first voice was replaced, not left playing";
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
    source.SetLoop(true);
    source.Play();
    Step(75);  // two and a half times through
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOne) {
    struct Case {
        float set;
        float read;
    };
    // NaN compares false with both bounds, so a clamp made of plain comparisons can let it
    // through; it has to read back as 0.
    for (const Case& c : {Case{-0.5f, 0.0f}, Case{0.3f, 0.3f}, Case{1.7f, 1.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        SCOPED_TRACE(c.set);
        source.SetVolume(c.set);
        EXPECT_EQ(source.Volume(), c.read);
    }
}

TEST_F(AudioSourceTest, FallsSilentAtOnceWhenSwitchedOffDeactivatedOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(Engine&, SceneObject&, AudioSource&)> silence;
    };
    // The last case sets the clip the source already has: the voice must stop even though the clip
    // is the same.
    const std::vector<Case> cases{
        {"source disabled", [](Engine&, SceneObject&, AudioSource& s) { s.SetEnabled(false); }},
        {"object deactivated", [](Engine&, SceneObject& o, AudioSource&) { o.SetActive(false); }},
        {"parent deactivated",
         [](Engine& e, SceneObject& o, AudioSource&) {
             SceneObject& parent = e.CreateObject("parent");
             o.SetParent(&parent);
             parent.SetActive(false);
         }},
        {"source destroyed", [](Engine& e, SceneObject&, AudioSource& s) { e.Destroy(s); }},
        {"object destroyed", [](Engine& e, SceneObject& o, AudioSource&) { e.Destroy(o); }},
        {"clip replaced", [](Engine&, SceneObject&, AudioSource& s) { s.SetClip(s.Clip()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& other = engine.CreateObject("other speaker");
        AudioSource& looping = other.AddComponent<AudioSource>();
        looping.SetClip(source.Clip());
        // A looping voice cannot run out by itself, so a count of 0 can only come from the case.
        looping.SetLoop(true);
        looping.Play();
        ASSERT_EQ(sounding, 1);
        c.silence(engine, other, looping);
        // No Step comes in between, so silence may not wait for the next frame, not even after
        // Destroy.
        EXPECT_EQ(sounding, 0);
        EXPECT_FALSE(looping.IsPlaying());
        engine.Destroy(other);
        Step();
    }
}

TEST_F(AudioSourceTest, SwitchingBackOnPlaysOnlyWithPlayOnAwake) {
    for (const bool playOnAwake : {false, true}) {
        SCOPED_TRACE(playOnAwake);
        source.SetPlayOnAwake(playOnAwake);
        source.Play();
        // Moves the position off zero, so that resuming in the middle would show below.
        Step(10);
        source.SetEnabled(false);
        source.SetEnabled(true);
        EXPECT_EQ(source.IsPlaying(), playOnAwake);
        EXPECT_EQ(source.Time(), 0.0f) << "from the beginning, if at all";
        source.Stop();
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsBuilt) {
    SceneObject& built = engine.CreateObject("built");
    {
        BuildScope scope(engine);
        // Added before it has a clip or the flag, so starting has to wait until the scope closes
        // and both are set.
        AudioSource& s = built.AddComponent<AudioSource>();
        s.SetClip(source.Clip());
        s.SetPlayOnAwake(true);
    }
    EXPECT_TRUE(built.GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(AudioSourceTest, PlayIsIgnoredWhileSwitchedOff) {
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(sounding, 0);
}

}  // namespace
}  // namespace cv
