/*
 * Turns float samples into an Ogg Vorbis byte stream in memory, then optionally saves it. An
 * Encoder lives for one stream: headers first, then sample blocks, then Finish. Each block passes
 * through analysis and bitrate management to become packets, which the Ogg layer gathers into
 * pages that are appended to bytes_.
 */
#include "content/synth/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace cv::content {
namespace {

constexpr int StreamSerial = 0x43563031;  // any fixed value: it only tells streams of one file apart
constexpr std::size_t BlockSamples = 4096;

/// libvorbis's encoder state and the Ogg stream its packets go into, freed in the reverse order.
class Encoder {
public:
    explicit Encoder(int sampleRate) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, sampleRate, OggWriter::Quality) != 0) {
            // A constructor that throws never gets its destructor run, so info_ has to be cleared
            // here by hand.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses a rate of " + std::to_string(sampleRate) + " Hz");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, StreamSerial);
    }
    // block_ and dsp_ depend on the state set up before them, so info_ has to go last.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    /// The three header packets, each on a page of its own start, as decoders expect.
    void WriteHeaders() {
        ogg_packet identity, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identity, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identity);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Flushing forces out partly filled pages, unlike the pageout call in Drain, so the audio
        // packets start on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
    }

    // Samples must not be empty, since libvorbis reads a count of zero as the end of the stream.
    // The buffer belongs to libvorbis, and its channel 0 is the only one.
    void WriteSamples(std::span<const float> samples) {
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(samples.size()));
        std::transform(samples.begin(), samples.end(), buffer[0], [](float s) { return std::clamp(s, -1.0f, 1.0f); });
        vorbis_analysis_wrote(&dsp_, static_cast<int>(samples.size()));
        Drain();
    }

    /// Ends the stream: the last packet goes out on a page of its own, which carries the exact sample
    /// count, so decoders drop the encoder's padding.
    std::vector<std::uint8_t> Finish() {
        // Zero marks the end of input, which releases the audio still held for lookahead.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain();
        return std::move(bytes_);
    }

private:
    // Takes out every block that is ready; input too short to complete one stays in dsp_ for the
    // next call. Pages normally leave only once full, so a packet may wait in stream_.
    void Drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
            }
        }
    }
    // The page points into stream_'s own storage, so its bytes are copied before the next Ogg call
    // reuses it.
    void Append(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> OggWriter::encode(std::span<const float> samples, int sampleRate) {
    Encoder encoder(sampleRate);
    encoder.WriteHeaders();
    // 10000 samples go in as 4096, 4096 and 1808; an empty span skips the loop and goes straight
    // to Finish.
    for (std::size_t at = 0; at < samples.size(); at += BlockSamples)
        encoder.WriteSamples(samples.subspan(at, std::min(BlockSamples, samples.size() - at)));
    return encoder.Finish();
}

void OggWriter::write(const std::filesystem::path& path, std::span<const float> samples, int sampleRate) {
    // Encoding comes before opening, so a refused rate leaves an existing file untouched.
    const std::vector<std::uint8_t> bytes = encode(samples, sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace cv::content
