/*
 * Encodes a known tone to a temporary Ogg file, opens it with the decoder and compares what comes
 * out with what went in. The frame count is checked twice, once as the decoder reports it before
 * any reading and once by counting the decoded samples. The tracks are mono, so samples and frames
 * are the same number throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "audio/OggDecoder.h"
#include "support/EncodedTrack.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

/// Every sample of the file, read a device-sized piece at a time.
std::vector<int16_t> DecodeAll(OggDecoder& decoder) {
    std::vector<int16_t> samples;
    std::vector<std::uint8_t> piece(4096);
    // Read returns bytes, not samples, and 0 ends the loop. A full piece of 4096 bytes adds 2048
    // samples. The vector grows before the copy, so the copy always has room at the old end.
    while (const std::size_t got = decoder.Read(piece)) {
        const std::size_t at = samples.size();
        samples.resize(at + got / sizeof(int16_t));
        std::memcpy(samples.data() + at, piece.data(), got);
    }
    return samples;
}

TEST(OggDecoder, EncodedTracksDecodeToTheirExactLengthAndSound) {
    struct Case {
        std::size_t frames;
        int rate;
    };
    // One frame, an encoder block boundary, and lengths that end mid-packet, at two rates.
    for (const Case& c : {Case{1, 44100}, Case{4096, 44100}, Case{2 * 44100 + 123, 44100}, Case{22050 + 7, 22050}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames at " << c.rate);
        test::TempFolder folder;
        const auto file = folder.Path() / "tone.ogg";
        test::WriteEncodedTone(file, c.frames, c.rate);
        std::string error;
        const auto decoder = OggDecoder::Open(test::OpenTrack(file), error);
        ASSERT_NE(decoder, nullptr) << error;
        EXPECT_EQ(decoder->Channels(), 1);
        EXPECT_EQ(decoder->SampleRate(), c.rate);
        EXPECT_EQ(decoder->FrameCount(), c.frames) << "read from the headers and the last page";
        const std::vector<int16_t> samples = DecodeAll(*decoder);
        ASSERT_EQ(samples.size(), c.frames) << "decoding gives exactly that many";
        // Very short tracks are checked for length only; a single frame has too little signal for
        // an energy ratio to mean much.
        if (c.frames < 4096) continue;
        // Lossy, but the tone must come back: the error is well below the signal.
        const std::vector<float> tone = test::Tone(c.frames, c.rate);
        double signal = 0.0, noise = 0.0;
        for (std::size_t i = 0; i < c.frames; ++i) {
            // Dividing by 32767 brings the decoded sample to the same -1 to 1 scale as the tone it
            // is compared with.
            const double heard = samples[i] / 32767.0;
            signal += tone[i] * tone[i];
            noise += (heard - tone[i]) * (heard - tone[i]);
        }
        EXPECT_LT(noise, signal * 0.01) << "more than 1% of the tone's energy is lost";
    }
}

TEST(OggDecoder, RewindReadsTheSameSamplesAgain) {
    test::TempFolder folder;
    const auto file = folder.Path() / "tone.ogg";
    test::WriteEncodedTone(file, 10000, 44100);
    std::string error;
    const auto decoder = OggDecoder::Open(test::OpenTrack(file), error);
    ASSERT_NE(decoder, nullptr) << error;
    const std::vector<int16_t> first = DecodeAll(*decoder);
    // The first DecodeAll leaves the decoder at the end of the stream, where another read gives
    // nothing. Rewind has to bring it back to the first frame for the second pass to match.
    ASSERT_TRUE(decoder->Rewind());
    EXPECT_EQ(DecodeAll(*decoder), first);
}

}  // namespace
}  // namespace cv
