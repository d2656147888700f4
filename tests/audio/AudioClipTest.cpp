/*
 * Builds clips from float samples, raw PCM and files, and checks their length, sample values,
 * caching and refusals. The fixture points the process-wide data root at a temporary folder, so a
 * name such as Audio/once.wav leads Load to the file a test has just written. WAV files come back
 * with their samples in memory, while Ogg files come back as streamed clips that hold none. The
 * captured log is part of each loading result: a good file must add no error, and a bad one
 * exactly one, however often it is asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "audio/AudioClip.h"
#include "platform/DataFolder.h"
#include "platform/LogCapture.h"
#include "support/EncodedTrack.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"
#include "WavBytes.h"

namespace cv {
namespace {

using test::LogCapture;
using test::Pcm16;
using test::TempFolder;
using test::WavBytes;
using test::WriteBytes;

TEST(AudioClip, LengthIsFramesOverRate) {
    // Samples are interleaved, so 2 * 22050 floats at two channels make 22050 frames, and 22050 /
    // 44100 gives 0.5 s. Dividing the sample count by the rate instead would give 1 s.
    const std::vector<float> stereo(2 * 22050, 0.0f);
    const auto clip = AudioClip::FromFloat("half", stereo, 2, 44100);
    EXPECT_EQ(clip->FrameCount(), 22050u);
    EXPECT_FLOAT_EQ(clip->LengthSeconds(), 0.5f);
}

TEST(AudioClip, FloatSamplesAreClampedToFullScale) {
    const std::vector<float> samples{-2.0f, -1.0f, 0.0f, 0.5f, 1.0f, 3.0f};
    const auto clip = AudioClip::FromFloat("loud", samples, 1, 8000);
    // Full scale is 32767 in both directions, so -2.0 and -1.0 both give -32767 and -32768 is not
    // reached. 0.5 * 32767 is 16383.5, which is expected to round up to 16384.
    EXPECT_EQ(std::vector<int16_t>(clip->Samples().begin(), clip->Samples().end()),
              (std::vector<int16_t>{-32767, -32767, 0, 16384, 32767, 32767}));
}

TEST(AudioClip, RefusesMalformedPcm) {
    struct Case {
        const char* what;
        std::size_t samples;
        int channels;
        int rate;
    };
    // The cases keep the other arguments valid, so each refusal has one cause: 6 samples divide
    // evenly by 3 channels, which leaves only the channel count to object to, while 5 samples at 2
    // channels leave one sample without a partner.
    for (const Case& c : {Case{"three channels", 6, 3, 44100}, Case{"no channels", 4, 0, 44100},
                          Case{"zero rate", 4, 1, 0}, Case{"half a stereo frame", 5, 2, 44100}}) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(AudioClip("bad", std::vector<int16_t>(c.samples), c.channels, c.rate), std::invalid_argument);
    }
}

/// A temporary data folder for sound files written by the test.
class ClipLoading : public ::testing::Test {
protected:
    // The old root is saved in the initialiser list, before the body replaces it. The Audio folder
    // has to exist before Write can put a file there.
    ClipLoading() : previousRoot_(DataFolder::Root()) {
        std::filesystem::create_directories(folder_.Path() / "Audio");
        DataFolder::SetRoot(folder_.Path());
    }
    // A destructor body runs before the members are destroyed, so the root has stopped naming
    // folder_ by the time folder_ goes. Later tests in the same process see the root they expect.
    ~ClipLoading() override { DataFolder::SetRoot(previousRoot_); }

    void Write(const std::string& name, const std::string& bytes) { WriteBytes(folder_.Path() / "Audio" / name, bytes); }
    std::filesystem::path File(const std::string& name) const { return folder_.Path() / "Audio" / name; }

    LogCapture log_;

private:
    TempFolder folder_;
    std::filesystem::path previousRoot_;
};

TEST_F(ClipLoading, ReadsMonoStereoAndEightBitFiles) {
    struct Case {
        const char* file;
        std::string bytes;
        int channels;
        int rate;
        std::vector<int16_t> samples;
    };
    // For the 8-bit row, 0xC0 is 192, which is 64 above the silence level of 128. 64 / 128 of
    // 32767 is 16383.5, and here the half is dropped towards zero, giving 16383 and -16383, unlike
    // the rounding expected of FromFloat.
    const std::vector<Case> cases{
        {"mono16.wav", WavBytes(1, 44100, 16, Pcm16({0, 1000, -1000, 32767})), 1, 44100, {0, 1000, -1000, 32767}},
        {"stereo16.wav", WavBytes(2, 22050, 16, Pcm16({1, -1, 300, -300})), 2, 22050, {1, -1, 300, -300}},
        // 8-bit WAV is unsigned with silence at 128; 0xC0 and 0x40 are half scale either way.
        {"mono8.wav", WavBytes(1, 8000, 8, std::string{'\x80', '\xC0', '\x40'}), 1, 8000, {0, 16383, -16383}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.bytes);
        const auto clip = AudioClip::Load(std::string("Audio/") + c.file);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), std::string("Audio/") + c.file);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_EQ(std::vector<int16_t>(clip->Samples().begin(), clip->Samples().end()), c.samples);
    }
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ClipLoading, LoadsEachFileOnce) {
    Write("once.wav", WavBytes(1, 44100, 16, Pcm16({5, 6})));
    const auto first = AudioClip::Load("Audio/once.wav");
    // The second version has one sample instead of two, so reading the file again would produce a
    // different clip. The comparison below is of pointers: the same object must come back while
    // first still holds it.
    Write("once.wav", WavBytes(1, 44100, 16, Pcm16({7})));
    EXPECT_EQ(AudioClip::Load("Audio/once.wav"), first);
}

TEST_F(ClipLoading, OggFileBecomesAStreamedClipOfItsExactLength) {
    // The odd 123 frames keep the length off a whole second: 22173 / 22050 is about 1.00558 s, so
    // a length rounded to seconds or to whole blocks would show.
    constexpr std::size_t Frames = 22050 + 123;
    test::WriteEncodedTone(File("track.ogg"), Frames, 22050);
    const auto clip = AudioClip::Load("Audio/track.ogg");
    ASSERT_NE(clip, nullptr) << (log_.Errors().empty() ? "" : log_.Errors()[0]);
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_EQ(clip->StreamPath(), "Audio/track.ogg");
    EXPECT_TRUE(clip->Samples().empty()) << "nothing is decoded until it plays";
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->FrameCount(), Frames);
    EXPECT_DOUBLE_EQ(clip->LengthSecondsExact(), static_cast<double>(Frames) / 22050);
    EXPECT_EQ(AudioClip::Load("Audio/track.ogg"), clip) << "loaded once";
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ClipLoading, MissingOrBrokenFileLogsOneLineAndGivesNothing) {
    std::string badHeader = WavBytes(1, 44100, 16, Pcm16({1, 2}));
    // Bytes 8 to 11 of a RIFF file name its form, WAVE for sound. Replacing four bytes with four
    // leaves the sizes and the rest of the header as they were, so only the form is wrong.
    badHeader.replace(8, 4, "WAVX");
    Write("bad.wav", badHeader);
    Write("empty.wav", "");
    Write("text.ogg", "these are not the bytes of an Ogg Vorbis stream at all");
    // A well-formed WAV under the other extension must fail too: the name promises Ogg, and the
    // content is not accepted as something else.
    Write("wave.ogg", WavBytes(1, 44100, 16, Pcm16({1, 2})));
    test::WriteEncodedTone(File("whole.ogg"), 4096, 44100);
    Write("cut.ogg", test::ReadBytes(File("whole.ogg")).substr(0, 100));  // inside the first header page
    Write("empty.ogg", "");
    std::filesystem::create_directories(File("folder.ogg"));
    for (const char* path : {"Audio/missing.wav", "Audio/bad.wav", "Audio/empty.wav", "Audio/missing.ogg",
                             "Audio/text.ogg", "Audio/wave.ogg", "Audio/cut.ogg", "Audio/empty.ogg",
                             "Audio/folder.ogg"}) {
        SCOPED_TRACE(path);
        // Clearing once per path and loading twice makes the count below cover both calls. One
        // error in total means the failure is remembered and the second call returns null without
        // logging again.
        log_.Clear();
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        EXPECT_EQ(AudioClip::Load(path), nullptr) << "asked again";
        ASSERT_EQ(log_.Errors().size(), 1u);
        EXPECT_NE(log_.Errors()[0].find(path), std::string::npos) << log_.Errors()[0];
    }
}

// Sounds are read whole and music is streamed; neither may wait on a pipe, read a device or a folder,
// or take in a huge file: each is refused before it is read, with one line that says why.
TEST_F(ClipLoading, EveryHostileThingUnderASoundsNameIsRefusedWithOneLine) {
    for (const char* extension : {".wav", ".ogg"}) {
        for (const test::Hostile kind : test::AllHostile()) {
            // The kind's number and the extension give every case a name of its own. Results are
            // remembered by name, so a shared name would let one case answer for another.
            const std::string name = "hostile" + std::to_string(static_cast<int>(kind)) + extension;
            SCOPED_TRACE(name + ": " + test::HostileName(kind));
            // One byte over the limit is the smallest size that counts as too large, so a case
            // built from it also pins the boundary.
            if (!test::MakeHostile(File(name), kind, DataFolder::kMaxFileBytes + 1)) {
                GTEST_LOG_(INFO) << "cannot make a " << test::HostileName(kind) << " here; case skipped";
                continue;
            }
            log_.Clear();
            EXPECT_EQ(AudioClip::Load("Audio/" + name), nullptr);
            EXPECT_EQ(AudioClip::Load("Audio/" + name), nullptr) << "asked again";
            ASSERT_EQ(log_.Errors().size(), 1u);
            EXPECT_NE(log_.Errors()[0].find(name), std::string::npos) << log_.Errors()[0];
            EXPECT_NE(log_.Errors()[0].find(test::HostileProblem(kind)), std::string::npos) << log_.Errors()[0];
        }
    }
}

}  // namespace
}  // namespace cv
