#include "audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>

#include "platform/DataFolder.h"
#include "platform/RegularFile.h"

namespace cv {
namespace {

std::string VorbisErrorText(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "it holds no Vorbis stream";
        case OV_EBADHEADER: return "its Vorbis headers are damaged";
        case OV_EVERSION: return "its Vorbis version is not supported";
        case OV_EREAD: return "it cannot be read";
        default: return "it is not a readable Ogg Vorbis file (error " + std::to_string(code) + ")";
    }
}

}  // namespace

std::unique_ptr<OggDecoder> OggDecoder::Open(const std::filesystem::path& file, std::string& error) {
    // Checked and opened in one step, so a pipe, a device or a huge file is never read.
    RegularFile::OpenResult open = RegularFile::Open(file, DataFolder::kMaxFileBytes);
    if (open.status != RegularFile::Status::Ok) {
        error = "the file " + open.problem;
        return nullptr;
    }
    auto vorbis = std::make_unique<OggVorbis_File>();
    // On success the file belongs to vorbisfile, which closes it in ov_clear; on failure it does not.
    if (const int code = ov_open_callbacks(open.handle.get(), vorbis.get(), nullptr, 0, OV_CALLBACKS_DEFAULT); code != 0) {
        error = VorbisErrorText(code);
        return nullptr;
    }
    open.handle.release();
    std::unique_ptr<OggDecoder> decoder(new OggDecoder(std::move(vorbis)));
    const vorbis_info* info = ov_info(decoder->file_.get(), -1);
    const ogg_int64_t frames = ov_pcm_total(decoder->file_.get(), -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        error = "it has " + std::to_string(info ? info->channels : 0) + " channels, not 1 or 2";
        return nullptr;
    }
    if (frames < 0) {
        error = "its length cannot be read";
        return nullptr;
    }
    decoder->channels_ = info->channels;
    decoder->sampleRate_ = static_cast<int>(info->rate);
    decoder->frameCount_ = static_cast<std::size_t>(frames);
    return decoder;
}

OggDecoder::OggDecoder(std::unique_ptr<OggVorbis_File> file) : file_(std::move(file)) {}

OggDecoder::~OggDecoder() { ov_clear(file_.get()); }

std::size_t OggDecoder::Read(std::span<std::uint8_t> out) {
    constexpr int BigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int SampleBytes = 2;
    constexpr int Signed = 1;
    std::size_t written = 0;
    while (written < out.size()) {
        int section = 0;
        const long got = ov_read(file_.get(), reinterpret_cast<char*>(out.data() + written),
                                 static_cast<int>(out.size() - written), BigEndian, SampleBytes, Signed, &section);
        if (got == OV_HOLE) continue;  // a lost or damaged page: play on after it
        if (got <= 0) break;
        written += static_cast<std::size_t>(got);
    }
    return written;
}

bool OggDecoder::Rewind() { return ov_pcm_seek(file_.get(), 0) == 0; }

}  // namespace cv
