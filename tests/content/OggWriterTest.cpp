#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/synth/OggWriter.h"

namespace cv::content {
namespace {

std::vector<float> Chirp(std::size_t samples) {
    std::vector<float> out(samples);
    for (std::size_t i = 0; i < samples; ++i) out[i] = 0.8f * std::sin(0.00002f * static_cast<float>(i * i));
    return out;
}

// The build's output must not change from one run to the next, or every build ships new music files.
TEST(OggWriterTest, TheSameSamplesGiveTheSameBytes) {
    const std::vector<float> samples = Chirp(30000);
    const std::vector<std::uint8_t> first = OggWriter::encode(samples, 44100);
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "OggS");
    EXPECT_EQ(OggWriter::encode(samples, 44100), first);
    EXPECT_LT(first.size(), samples.size() * sizeof(std::int16_t) / 4) << "a fraction of the PCM's size";
}

TEST(OggWriterTest, RefusesARateTheEncoderCannotTake) {
    EXPECT_THROW(OggWriter::encode(Chirp(100), 0), std::runtime_error);
}

}  // namespace
}  // namespace cv::content
