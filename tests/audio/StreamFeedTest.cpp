/*
 * Pulls audio from a feed in pieces, as a sound device would, and compares each frame with the
 * same track decoded directly. Encode must run first, since it writes the file that Feed opens and
 * fills the reference samples. The tracks are mono and the device is stereo, so each reference
 * sample is expected on both sides.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio/OggDecoder.h"
#include "audio/StreamFeed.h"
#include "support/EncodedTrack.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

constexpr StreamFeed::DeviceFormat Device{AUDIO_S16SYS, 2, 44100};
constexpr std::size_t PieceFrames = 256;  // what the device asks for at a time
constexpr int Rounding = 1;  // SDL converts through floating point: a sample may move by one step

/// An encoded tone in a temporary folder, its samples as decoding gives them, and feeds of it.
class StreamFeedTest : public ::testing::Test {
protected:
    void Encode(std::size_t frames, int rate) {
        file_ = folder_.Path() / "tone.ogg";
        test::WriteEncodedTone(file_, frames, rate);
        std::string error;
        auto decoder = OggDecoder::Open(test::OpenTrack(file_), error);
        ASSERT_NE(decoder, nullptr) << error;
        decoded.resize(decoder->FrameCount());
        std::vector<std::uint8_t> bytes(decoded.size() * sizeof(int16_t));
        // One call is expected to fill the whole buffer, so decoding a track of this size does not
        // need a loop here. For mono the byte count is frames * 2.
        ASSERT_EQ(decoder->Read(bytes), bytes.size());
        std::memcpy(decoded.data(), bytes.data(), bytes.size());
    }
    // Opens the file afresh on each call, so a feed starts at the first frame whatever Encode's
    // own decoder has read.
    std::unique_ptr<StreamFeed> Feed(bool loop) {
        std::string error;
        auto feed = StreamFeed::Create(OggDecoder::Open(test::OpenTrack(file_), error), Device, loop, error);
        EXPECT_NE(feed, nullptr) << error;
        return feed;
    }
    /// The next piece the device would ask for, as stereo frames.
    static std::vector<int16_t> Next(StreamFeed& feed) {
        std::vector<int16_t> frames(2 * PieceFrames);
        // Fill takes bytes: 256 frames * 2 channels * 2 bytes make 1024 per piece.
        feed.Fill({reinterpret_cast<std::uint8_t*>(frames.data()), frames.size() * sizeof(int16_t)});
        return frames;
    }

    std::vector<int16_t> decoded;  // mono

private:
    test::TempFolder folder_;
    std::filesystem::path file_;
};

TEST_F(StreamFeedTest, HandsOutTheWholeStreamInTheDeviceFormatThenSilence) {
    Encode(3000, 44100);
    const auto feed = Feed(false);
    std::size_t frame = 0;
    while (frame < decoded.size() + 2 * PieceFrames) {
        // Checked before each piece is taken. With 3000 frames, the piece starting at 2816 still
        // holds sound up to frame 2999 and then 72 frames of silence, so the feed is not ended at
        // 2816 but is at 3072.
        EXPECT_EQ(feed->Ended(), frame >= decoded.size()) << "after frame " << frame;
        const std::vector<int16_t> piece = Next(*feed);
        for (std::size_t i = 0; i < PieceFrames; ++i, ++frame) {
            const int16_t expected = frame < decoded.size() ? decoded[frame] : 0;
            ASSERT_NEAR(piece[2 * i], expected, Rounding) << "left, frame " << frame;
            ASSERT_NEAR(piece[2 * i + 1], expected, Rounding) << "right, frame " << frame;
        }
    }
    EXPECT_TRUE(feed->Ended());
}

TEST_F(StreamFeedTest, LoopingStartsAgainAtTheFirstFrameAndNeverEnds) {
    Encode(1000, 44100);
    const auto feed = Feed(true);
    // The inner loop advances frame, so the header has no step. With 1000 frames the fourth piece
    // covers 768 to 1023, and its frame 1000 must equal decoded[0]: the loop joins inside a piece,
    // without a gap.
    for (std::size_t frame = 0; frame < 3 * decoded.size();) {
        const std::vector<int16_t> piece = Next(*feed);
        for (std::size_t i = 0; i < PieceFrames; ++i, ++frame)
            ASSERT_NEAR(piece[2 * i], decoded[frame % decoded.size()], Rounding) << "frame " << frame;
        EXPECT_FALSE(feed->Ended());
    }
}

TEST_F(StreamFeedTest, ResamplesToTheDeviceRate) {
    constexpr std::size_t Frames = 4410;  // 0.2 s at 22050 Hz: about 8820 frames on the device
    Encode(Frames, 22050);
    const auto feed = Feed(false);
    std::size_t handedOut = 0;
    // The second condition stops a feed that never ends at 17640 frames, so the test fails below
    // instead of hanging.
    while (!feed->Ended() && handedOut < 4 * Frames) {
        Next(*feed);
        handedOut += PieceFrames;
    }
    // Output is counted in whole pieces: 8820 frames need 35 pieces, or 8960. Two pieces of
    // tolerance cover that and the resampler's own delay.
    EXPECT_NEAR(static_cast<double>(handedOut), 2.0 * Frames, 2.0 * PieceFrames);
}

}  // namespace
}  // namespace cv
