/*
 * Checks which tracks the music system starts, in what order, and how its volume ramps behave. The
 * first fixture installs a silent backend that logs the name of each clip started, so a test
 * advances frames and compares the log with the expected sequence. Track changes wait in game time
 * while ramps count frames, so tests pick clip lengths and step counts to keep the two apart. The
 * second fixture plays encoded files from a temporary data folder, for the parts a silent backend
 * cannot show.
 */
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DataBase/DB.h"
#include "Settings/MusicSystem.h"
#include "audio/Audio.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/MixerBackend.h"
#include "audio/NullBackend.h"
#include "core/Time.h"
#include "platform/DataFolder.h"
#include "scenes/GameDataAsset.h"
#include "scenes/PresentationTemplates.h"
#include "support/EncodedTrack.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace {

using DataBase::DB;

/// Keeps the names of the clips started, in order: the tracks as the listener hears them begin.
class PlayLog final : public cv::NullBackend {
public:
    explicit PlayLog(std::vector<std::string>& plays) : plays_(plays) {}
    // The name is logged before the null backend takes over, so the caller still gets an ordinary
    // voice.
    cv::Voice Play(const std::shared_ptr<const cv::AudioClip>& clip, float volume, bool loop) override {
        plays_.push_back(clip->Name());
        return NullBackend::Play(clip, volume, loop);
    }

private:
    // Belongs to the fixture, so the backend must be uninstalled before the fixture's members are
    // destroyed.
    std::vector<std::string>& plays_;
};

std::shared_ptr<const cv::AudioClip> SilentClip(std::string name, float seconds) {
    // A low rate keeps long clips small while their length stays right: 60 s is 60,000 samples and
    // 0.1 s is 100. The samples are zero, hence silent.
    constexpr int Rate = 1000;
    return std::make_shared<cv::AudioClip>(std::move(name), std::vector<int16_t>(static_cast<std::size_t>(seconds * Rate)), 1, Rate);
}

std::vector<std::shared_ptr<const cv::AudioClip>> Tracks(int count, float seconds) {
    std::vector<std::shared_ptr<const cv::AudioClip>> tracks;
    for (int i = 0; i < count; ++i) {
        std::string name = "t";  // appended, not "t" + ...: g++ 12 at -O3 warns falsely on that form
        name += std::to_string(i);
        tracks.push_back(SilentClip(name, seconds));
    }
    return tracks;
}

class MusicSystemTest : public cv::test::GameTest {
protected:
    MusicSystemTest() { cv::Audio::Install(std::make_unique<PlayLog>(plays)); }
    // Takes the log backend out while the list it writes to still exists; members are destroyed
    // after this body.
    ~MusicSystemTest() override { cv::Audio::Install(nullptr); }

    DB& Store(bool musicOn) {
        // Stored before the DB component is created, so the setting is already there when the
        // component comes up.
        store.SetInt("MusicState", musicOn ? 1 : 0);
        return engine.CreateObject("DataBase").AddComponent<DB>(&scenes::GameDataAsset());
    }
    /// A music object as the scenes build it; its first frame has not run yet.
    MusicSystem& Music(int tracks, bool inOrder, bool withAttack, float trackSeconds = 0.1f) {
        cv::BuildScope scope(engine);
        cv::SceneObject& o = engine.CreateObject("MusicSystem");
        o.AddComponent<cv::AudioSource>();
        MusicSystem& music = o.AddComponent<MusicSystem>();
        music.musicSource = Tracks(tracks, trackSeconds);
        music.isInOrder = inOrder;
        music.isAttackFunc = withAttack;
        // Sixty seconds is longer than any test here plays it, so the attack clip never ends by
        // itself.
        if (withAttack) music.attackStateSource = SilentClip("attack", 60.0f);
        return music;
    }
    /// A long clip on a source of its own, for the ramps alone.
    cv::AudioSource& LoneSource() {
        cv::AudioSource& source = engine.CreateObject("speaker").AddComponent<cv::AudioSource>();
        // Far longer than a ramp of 501 frames, so a source found stopped was stopped by the
        // fade-out and not by the end of its clip.
        source.SetClip(SilentClip("lone", 60.0f));
        return source;
    }

    std::vector<std::string> plays;
};

TEST_F(MusicSystemTest, RampsTake501StepsOfOneFrameEachWay) {
    // With music off no background track plays, and the lone source's ramp is the one under test.
    Store(false);
    MusicSystem& music = Music(1, false, false);
    Step();
    struct Case {
        const char* name;
        bool up;
        float target;
    };
    for (const Case& c : {Case{"fade-in", true, 1.0f}, Case{"fade-out", false, 0.0f}}) {
        SCOPED_TRACE(c.name);
        cv::AudioSource& source = LoneSource();
        // Full volume in both cases. A fade-in must therefore drop it at once, or the loop below
        // would end with a count of 1.
        source.SetVolume(1.0f);
        source.Play();
        c.up ? music.Play(source) : music.Stop(source);
        int steps = 1;  // the first step is taken at once
        // The comparison is exact because a ramp ends on its target itself, not just near it. The
        // limit of 1000 keeps a ramp that never arrives from hanging the test.
        while (source.Volume() != c.target && steps < 1000) {
            Step();
            ++steps;
        }
        EXPECT_EQ(steps, 501);
        // A further frame lets the finished ramp do its last work, such as stopping the clip, and
        // shows that the volume then stays put.
        Step();
        EXPECT_EQ(source.IsPlaying(), c.up) << "a finished fade-out stops the clip";
        EXPECT_EQ(source.Volume(), c.target);
    }
}

TEST_F(MusicSystemTest, InOrderPlaysTheListRoundAndRound) {
    Store(true);
    Music(3, true, false);
    // A 0.1 s track takes six or seven frames of 1/60 s. Even at seven, the seventh start comes by
    // 0.72 s, so at least seven names are logged; any beyond that are cut off.
    StepSeconds(0.75f);
    ASSERT_GE(plays.size(), 7u);
    plays.resize(7);
    EXPECT_EQ(plays, (std::vector<std::string>{"t0", "t1", "t2", "t0", "t1", "t2", "t0"}));
}

TEST_F(MusicSystemTest, RandomOrderNeverPlaysATrackTwiceInARowSoTwoTracksAlternate) {
    for (int tracks : {2, 3}) {
        SCOPED_TRACE(tracks);
        plays.clear();
        Store(true);
        Music(tracks, false, false);
        StepSeconds(2.0f);
        ASSERT_GE(plays.size(), 15u);
        for (std::size_t i = 1; i < plays.size(); ++i) EXPECT_NE(plays[i], plays[i - 1]) << "play " << i;
        // Clears the store and the music object, so that the next round's log comes from one music
        // system.
        engine.DestroyAll();
    }
}

TEST_F(MusicSystemTest, ASingleTrackRepeatsInRandomOrder) {
    Store(true);
    Music(1, false, false);
    StepSeconds(1.0f);
    ASSERT_GE(plays.size(), 8u);
    EXPECT_EQ(plays, std::vector<std::string>(plays.size(), "t0"));
}

TEST_F(MusicSystemTest, FirstRandomTrackMayBeAnyOfThem) {
    std::set<std::string> firsts;
    // Fixed seeds make the outcome repeatable. One frame is enough for the first pick, and over
    // forty seeds each of the three tracks must come first at least once.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        cv::Random::Seed(seed);
        plays.clear();
        Store(true);
        Music(3, false, false);
        Step();
        ASSERT_EQ(plays.size(), 1u);
        firsts.insert(plays.front());
        engine.DestroyAll();
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"t0", "t1", "t2"}));
}

TEST_F(MusicSystemTest, PausedGameHoldsTheNextTrackButNotTheRamp) {
    Store(true);
    MusicSystem& music = Music(2, true, false);
    Step();
    cv::Time::SetTimeScale(0.0f);
    Step(60);
    EXPECT_EQ(plays, std::vector<std::string>{"t0"}) << "the track wait runs in game time";
    // One ramp step in the first frame and sixty while paused make 61.
    EXPECT_NEAR(music.BackgroundSource()->Volume(), 61 * MusicSystem::RampStep, 1e-4f) << "ramps count frames";
    cv::Time::SetTimeScale(1.0f);
    // Eight frames are about 0.13 s, enough to finish the 0.1 s wait that stood still during the
    // pause.
    Step(8);
    EXPECT_EQ(plays, (std::vector<std::string>{"t0", "t1"}));
}

TEST_F(MusicSystemTest, SwitchWithMusicOffDoesNothingAndMusicOnStartsTheBackground) {
    DB& db = Store(false);
    MusicSystem& music = Music(1, true, true, 1.0f);
    Step();
    music.SwitchAudio(true);
    Step(10);
    EXPECT_TRUE(plays.empty());
    db.SetIsMusicOn(true);
    // Changing the setting does not reach the music by itself in these tests; UpdateState makes
    // the system act on it.
    music.UpdateState();
    Step(10);
    EXPECT_EQ(plays, std::vector<std::string>{"t0"}) << "the background, though the attack was asked for";
    EXPECT_FALSE(music.AttackSource()->IsPlaying());
}

TEST_F(MusicSystemTest, AttackCrossFadesAndMusicOffSilencesBothAtOnce) {
    DB& db = Store(true);
    MusicSystem& music = Music(1, true, true, 30.0f);
    // Ten seconds: longer than the 501 frames of the fade-in, so the volume is full, yet well
    // within the 30 s track, so no second start disturbs the test.
    Step(600);
    cv::AudioSource& background = *music.BackgroundSource();
    cv::AudioSource& attack = *music.AttackSource();
    ASSERT_EQ(background.Volume(), 1.0f);
    music.SwitchAudio(true);
    // The switch takes the first ramp step itself, so nine more frames make ten in each direction.
    Step(9);
    EXPECT_TRUE(background.IsPlaying());
    EXPECT_TRUE(attack.IsPlaying());
    EXPECT_NEAR(background.Volume(), 1.0f - 10 * MusicSystem::RampStep, 1e-4f);
    EXPECT_NEAR(attack.Volume(), 10 * MusicSystem::RampStep, 1e-4f);

    db.SetIsMusicOn(false);
    music.UpdateState();
    EXPECT_FALSE(background.IsPlaying());
    EXPECT_FALSE(attack.IsPlaying());
    // Kept to show that the ramps were cancelled along with the clips: ten frames later neither
    // volume may have moved.
    const float backgroundVolume = background.Volume(), attackVolume = attack.Volume();
    Step(10);
    EXPECT_EQ(background.Volume(), backgroundVolume) << "no ramp runs";
    EXPECT_EQ(attack.Volume(), attackVolume);
}

TEST_F(MusicSystemTest, AfterTheAttackInOrderRestartsTheInterruptedTrack) {
    Store(true);
    MusicSystem& music = Music(3, true, true, 1.0f);
    // With 1 s tracks, t1 is half played when the attack interrupts it.
    StepSeconds(1.5f);
    ASSERT_EQ(plays, (std::vector<std::string>{"t0", "t1"}));
    music.SwitchAudio(true);
    Step(30);
    music.SwitchAudio(false);
    Step(10);
    EXPECT_EQ(plays, (std::vector<std::string>{"t0", "t1", "attack", "t1"}));
    // Up: one step at the switch and 30 frames, 31 in all. Down: one step and 10 frames, 11 in
    // all. That leaves 20 steps of volume.
    EXPECT_NEAR(music.AttackSource()->Volume(), (31 - 11) * MusicSystem::RampStep, 1e-4f)
        << "the attack track ramps down from where its ramp up stood";
}

TEST_F(MusicSystemTest, AfterTheAttackRandomOrderNeverRepeatsTheInterruptedTrack) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        cv::Random::Seed(seed);
        plays.clear();
        Store(true);
        MusicSystem& music = Music(3, false, true, 1.0f);
        StepSeconds(1.5f);  // the second track is playing
        ASSERT_EQ(plays.size(), 2u);
        music.SwitchAudio(true);
        Step(30);
        music.SwitchAudio(false);
        // No frame runs after the switch back, so the next background track must start within the
        // call itself.
        ASSERT_EQ(plays.size(), 4u);
        EXPECT_EQ(plays[2], "attack");
        EXPECT_NE(plays[3], plays[1]);
        engine.DestroyAll();
    }
}

TEST_F(MusicSystemTest, SwitchingOnWhileTheLoopRunsLeavesItAlone) {
    Store(true);
    MusicSystem& music = Music(3, true, false, 1.0f);
    StepSeconds(0.5f);
    const float volume = music.BackgroundSource()->Volume();
    // The music is on and its loop is running, so this call must change nothing. A second loop
    // would show up as extra starts in the log.
    music.UpdateState();
    EXPECT_EQ(plays, std::vector<std::string>{"t0"}) << "the track is not restarted";
    EXPECT_EQ(music.BackgroundSource()->Volume(), volume) << "nor its ramp";
    StepSeconds(2.0f);
    EXPECT_EQ(plays, (std::vector<std::string>{"t0", "t1", "t2"})) << "one loop, on its own time";
}

TEST_F(MusicSystemTest, SwitchingOnDuringTheAttackStartsTheBackgroundAgain) {
    Store(true);
    MusicSystem& music = Music(2, true, true, 1.0f);
    Step();
    music.SwitchAudio(true);
    Step(10);
    // Unlike the case of a running loop, there is none to leave alone here, so the same call
    // starts the list from t0 even though the attack is on.
    music.UpdateState();
    EXPECT_EQ(plays, (std::vector<std::string>{"t0", "attack", "t0"})) << "the attack stopped the loop";
}

/// The shipped way: tracks encoded at build time, streamed from a data folder through the real mixer
/// on the dummy sound driver.
class StreamedMusicTest : public cv::test::GameTest {
protected:
    // The old root is saved before the body replaces it, so the destructor can put it back for
    // later tests.
    StreamedMusicTest() : previousRoot_(cv::DataFolder::Root()) {
        std::filesystem::create_directories(data_.Path() / "Audio");
        cv::DataFolder::SetRoot(data_.Path());
    }
    ~StreamedMusicTest() override {
        // The order matters: the objects go while their backend is still installed, then the
        // backend, then the root. The temporary folder is a member and outlasts all three steps.
        engine.DestroyAll();
        cv::Audio::Install(nullptr);
        cv::DataFolder::SetRoot(previousRoot_);
    }
    std::filesystem::path Audio(const std::string& file) const { return data_.Path() / "Audio" / file; }
    /// A second of tone per track.
    void EncodeTrack(const std::string& file) { cv::test::WriteEncodedTone(Audio(file), 44100, 44100); }

private:
    cv::test::TempFolder data_;
    std::filesystem::path previousRoot_;
};

TEST_F(StreamedMusicTest, AStreamedTrackEndingStartsTheNextInOrderThroughTheMixer) {
    cv::Audio::Install(cv::MixerBackend::Open());
    // Open can give a backend other than the mixer when no device is available; the cast detects
    // that and the test is skipped.
    if (!dynamic_cast<cv::MixerBackend*>(&cv::Audio::Backend())) GTEST_SKIP() << "no sound device, not even the dummy one";
    std::vector<std::shared_ptr<const cv::AudioClip>> tracks;
    for (const char* name : {"a.ogg", "b.ogg"}) {
        EncodeTrack(name);
        tracks.push_back(cv::AudioClip::Load(std::string("Audio/") + name));
        ASSERT_NE(tracks.back(), nullptr);
    }
    store.SetInt("MusicState", 1);
    engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&scenes::GameDataAsset());
    MusicSystem* music = nullptr;
    {
        // The tracks and the order are set inside this scope, which closes before the first step.
        cv::BuildScope scope(engine);
        cv::SceneObject& o = engine.CreateObject("MusicSystem");
        o.AddComponent<cv::AudioSource>();
        music = &o.AddComponent<MusicSystem>();
        music->musicSource = tracks;
        music->isInOrder = true;
    }
    // Game time only: each step takes far less than the track's second of real time, so the mixer
    // still streams the track the music system chose.
    for (const char* expected : {"Audio/a.ogg", "Audio/b.ogg", "Audio/a.ogg"}) {
        SCOPED_TRACE(expected);
        // Looks at the middle of each track, at about 0.5, 1.5 and 2.5 s, so a frame or two of
        // drift at a change does no harm. The third name shows the list wrapping round.
        StepSeconds(0.5f);
        cv::AudioSource& source = *music->BackgroundSource();
        EXPECT_EQ(source.Clip()->Name(), expected);
        EXPECT_TRUE(source.IsPlaying());
        StepSeconds(0.5f);
    }
    // The message is evaluated only if the check fails, and then errors[0] exists.
    EXPECT_TRUE(errors.empty()) << errors[0];
}

TEST_F(StreamedMusicTest, ADamagedTrackIsLeftOutWithOneLogLineAndTheMenuStaysSilent) {
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the music is built.
    std::ofstream(Audio("music_menu.ogg"), std::ios::binary) << "OggS, and then nothing a decoder could use";
    store.SetInt("MusicState", 1);
    engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&scenes::GameDataAsset());
    MusicSystem& music = *scenes::BuildMusic(engine, false).GetComponent<MusicSystem>();
    // A second of frames shows that the system copes with an empty track list and that the error
    // is not logged again.
    StepSeconds(1.0f);
    EXPECT_TRUE(music.musicSource.empty());
    EXPECT_FALSE(music.BackgroundSource()->IsPlaying());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("music_menu.ogg"), std::string::npos) << errors[0];
}

}  // namespace
