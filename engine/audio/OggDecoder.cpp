/*
 * Decodes Ogg Vorbis data to 16-bit samples with vorbisfile, reading through an SDL stream that
 * the decoder owns. OpenData finds the file and passes its stream to Open, which returns a decoder
 * only once the format and length are known. Read and Rewind move one shared position in the file.
 * Failures come back as a phrase in error, worded to follow the caller's own message.
 */
#include "audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <SDL.h>

#include <bit>
#include <cstdio>

#include "platform/DataFolder.h"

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

// vorbisfile reads through SDL's stream, so a track streams alike from a folder or a phone's package.
std::size_t ReadPiece(void* into, std::size_t size, std::size_t count, void* stream) {
    return SDL_RWread(static_cast<SDL_RWops*>(stream), into, size, count);
}

// SDL_RWseek returns the new offset, while vorbisfile expects 0 or -1 as from fseek: a seek that
// lands at 5000 must report 0.
int SeekTo(void* stream, ogg_int64_t offset, int whence) {
    const int from = whence == SEEK_CUR ? RW_SEEK_CUR : whence == SEEK_END ? RW_SEEK_END : RW_SEEK_SET;
    return SDL_RWseek(static_cast<SDL_RWops*>(stream), offset, from) < 0 ? -1 : 0;
}

long Position(void* stream) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(stream))); }

// No close: the decoder's DataStream closes the stream.
constexpr ov_callbacks StreamCallbacks{ReadPiece, SeekTo, nullptr, Position};

}  // namespace

std::unique_ptr<OggDecoder> OggDecoder::OpenData(std::string_view dataPath, std::string& error) {
    // Checked and opened in one step, so a pipe, a device or a huge file is never read.
    DataSource::OpenResult open = DataFolder::Open(dataPath);
    if (open.status != DataSource::Status::Ok) {
        error = "the file " + open.problem;
        return nullptr;
    }
    return Open(std::move(open.stream), error);
}

std::unique_ptr<OggDecoder> OggDecoder::Open(DataStream stream, std::string& error) {
    if (!stream) {
        error = "the file is not open";
        return nullptr;
    }
    std::unique_ptr<OggDecoder> decoder(new OggDecoder(std::move(stream)));
    // Held apart from the decoder until it has opened, because the destructor calls ov_clear on
    // whatever file_ holds. Once it is handed over, the early returns below clean up through that
    // destructor.
    auto vorbis = std::make_unique<OggVorbis_File>();
    if (const int code = ov_open_callbacks(decoder->stream_.Stream(), vorbis.get(), nullptr, 0, StreamCallbacks); code != 0) {
        error = VorbisErrorText(code);
        return nullptr;
    }
    decoder->file_ = std::move(vorbis);
    const vorbis_info* info = ov_info(decoder->file_.get(), -1);
    // The -1 asks for the length of the whole file. A stream that cannot seek gives a negative
    // result here and is refused below.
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

OggDecoder::OggDecoder(DataStream stream) : stream_(std::move(stream)) {}

// The body runs before the members are destroyed, so ov_clear still finds the stream open.
OggDecoder::~OggDecoder() {
    if (file_) ov_clear(file_.get());
}

std::size_t OggDecoder::Read(std::span<std::uint8_t> out) {
    constexpr int BigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int SampleBytes = 2;
    constexpr int Signed = 1;
    std::size_t written = 0;
    // One ov_read call may give far less than was asked for, so the loop goes on until out is
    // full. If 4096 bytes are wanted and the first call gives 2304, the next asks for 1792. Whole
    // frames matter: ov_read fails when the space left is smaller than one frame.
    while (written < out.size()) {
        int section = 0;
        const long got = ov_read(file_.get(), reinterpret_cast<char*>(out.data() + written),
                                 static_cast<int>(out.size() - written), BigEndian, SampleBytes, Signed, &section);
        if (got == OV_HOLE) continue;  // a lost or damaged page: play on after it
        // 0 is the end of the stream; other negative codes end the reading too, and what was
        // decoded before them is still returned.
        if (got <= 0) break;
        written += static_cast<std::size_t>(got);
    }
    return written;
}

bool OggDecoder::Rewind() { return ov_pcm_seek(file_.get(), 0) == 0; }

}  // namespace cv
