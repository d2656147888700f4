/*
 * Encodes a few samples and takes the resulting bytes apart at fixed offsets with small readers
 * that do not depend on the encoder. Float conversion is checked separately, one value at a time.
 * The file test compares what is on disk with the output of encode, so it relies on the other
 * tests for the layout itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/synth/WavWriter.h"

namespace cv::content {
namespace {

// Puts the lowest byte first whatever the byte order of the machine. The top byte is widened
// before its shift because a value of 0x80 or more would otherwise run into the sign bit of an
// int. The index is unchecked, so the caller must know that four bytes are there.
std::uint32_t read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::string text(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

TEST(WavWriterTest, WritesACanonicalMono16BitHeader) {
    const std::vector<std::int16_t> pcm{0, 1000, -1000, 32767, -32767};
    const auto bytes = WavWriter::encode(pcm, 44100);
    // Stops the test here on a wrong size, because the reads below index without a bounds check.
    // Five samples give 44 + 10 = 54 bytes.
    ASSERT_EQ(bytes.size(), 44u + 2 * pcm.size());
    EXPECT_EQ(text(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 54 - 8 = 46.
    EXPECT_EQ(read32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(text(bytes, 8), "WAVE");
    EXPECT_EQ(text(bytes, 12), "fmt ");
    EXPECT_EQ(read32(bytes, 16), 16u);
    EXPECT_EQ(read16(bytes, 20), 1u);      // integer PCM
    EXPECT_EQ(read16(bytes, 22), 1u);      // mono
    EXPECT_EQ(read32(bytes, 24), 44100u);  // sample rate
    EXPECT_EQ(read32(bytes, 28), 88200u);  // bytes per second
    EXPECT_EQ(read16(bytes, 32), 2u);      // bytes per frame
    EXPECT_EQ(read16(bytes, 34), 16u);     // bits per sample
    EXPECT_EQ(text(bytes, 36), "data");
    EXPECT_EQ(read32(bytes, 40), 2 * pcm.size());
}

TEST(WavWriterTest, StoresSamplesLittleEndian) {
    // 0x1234 must be stored as 34 12, and -2, which is 0xFFFE in two's complement, as FE FF.
    const auto bytes = WavWriter::encode(std::vector<std::int16_t>{0x1234, -2}, 8000);
    EXPECT_EQ(read16(bytes, 44), 0x1234u);
    EXPECT_EQ(read16(bytes, 46), 0xFFFEu);
}

TEST(WavWriterTest, RoundsToNearestAndHoldsOverloadsAtTheLimit) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // Both signs scale by 32767, so -1 gives -32767 and not -32768. Half scale is 16383.5 and
    // rounds away from zero on either side, while 0.49 of one step falls back to 0.
    const Case cases[] = {{0.0f, 0},       {1.0f, 32767}, {-1.0f, -32767}, {1.7f, 32767},
                          {-3.0f, -32767}, {0.5f, 16384}, {-0.5f, -16384}, {1.0f / 32767.0f * 0.49f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(WavWriter::toPcm16(std::vector<float>{c.in}).front(), c.out) << c.in;
    }
}

TEST(WavWriterTest, FileHoldsExactlyTheEncodedBytes) {
    const auto path = std::filesystem::temp_directory_path() / "cv_wav_writer_test.wav";
    const std::vector<std::int16_t> pcm{1, 2, 3, -4};
    WavWriter::write(path, pcm, 22050);
    // Binary mode keeps the bytes from being translated as line endings on platforms that do so.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, WavWriter::encode(pcm, 22050));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace cv::content
