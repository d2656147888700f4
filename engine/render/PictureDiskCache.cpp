/*
 * Stores rasterised pixels as run-length words behind a header and reads them back. Store encodes
 * a raster, writes it to a side file, moves that into place and prunes the folder; LoadInto checks
 * the header, decodes into the caller's memory and hashes the result before accepting it. Load is
 * LoadInto with a vector as its destination. FileFor names the file for both directions, and a
 * successful load or store ends in Touch, which sets the file time that Prune sorts by.
 */
#include "render/PictureDiskCache.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "core/Log.h"

namespace cv {
namespace {

constexpr std::array<char, 4> Magic{'C', 'V', 'P', 'X'};
constexpr uint32_t Version = 2;  // 2: pixels in runs
constexpr int LargestSide = 16384;

// Written and read as raw bytes in the processor's own byte order. The 4-byte fields come before
// the 8-byte ones, so it packs to 32 bytes without padding. A change of layout needs a new
// Version, or LoadInto would misread files already on disk.
struct Header {
    std::array<char, 4> magic;
    uint32_t version;
    uint32_t width;
    uint32_t height;
    uint64_t source;
    uint64_t pixels;
};

constexpr uint64_t FnvOffset = 14695981039346656037ull;
constexpr uint64_t FnvPrime = 1099511628211ull;

uint64_t HashBytes(std::string_view bytes) {
    uint64_t h = FnvOffset;
    // The cast keeps bytes above 127 from sign-extending into the upper bits, so the hash does not
    // depend on whether char is signed.
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * FnvPrime;
    return h;
}

/// Two pixels a step: the pixels of a large background hash in a few milliseconds.
uint64_t HashPixels(const uint32_t* argb, std::size_t count) {
    uint64_t h = FnvOffset;
    std::size_t i = 0;
    // The first pixel of a pair fills the upper half, so the order within a pair matters; an odd
    // last pixel is folded in alone.
    for (; i + 1 < count; i += 2) h = (h ^ (uint64_t{argb[i]} << 32 | argb[i + 1])) * FnvPrime;
    if (i < count) h = (h ^ argb[i]) * FnvPrime;
    return h;
}

/// Pixels as words: a count then one pixel it repeats, or a count with the top bit set then that
/// many pixels as they are. Backgrounds are long runs of one colour (a sky's row, the clear around
/// a picture): they shrink twentyfold and load faster than their raw pixels read.
constexpr uint32_t Literal = 0x80000000u;
constexpr std::size_t ShortestRun = 3;  // shorter repeats stay among the literal pixels

// Four pixels A, then B and C, become the words 4, A, Literal | 2, B, C. literalsFrom marks the
// first pixel not yet written; pixels gather behind it until a long enough run, or the end,
// flushes them.
std::vector<uint32_t> Encode(const std::vector<uint32_t>& argb) {
    std::vector<uint32_t> words;
    std::size_t literalsFrom = 0;
    const auto flushLiterals = [&](std::size_t end) {
        if (end == literalsFrom) return;
        words.push_back(Literal | static_cast<uint32_t>(end - literalsFrom));
        words.insert(words.end(), argb.begin() + static_cast<std::ptrdiff_t>(literalsFrom),
                     argb.begin() + static_cast<std::ptrdiff_t>(end));
    };
    for (std::size_t i = 0; i < argb.size();) {
        // The length limit keeps a run's count clear of the Literal bit, which would make Decode
        // read it as literal pixels.
        std::size_t end = i + 1;
        while (end < argb.size() && argb[end] == argb[i] && end - i < Literal - 1) ++end;
        if (end - i >= ShortestRun) {
            flushLiterals(i);
            words.push_back(static_cast<uint32_t>(end - i));
            words.push_back(argb[i]);
            literalsFrom = end;
        }
        i = end;
    }
    flushLiterals(argb.size());
    return words;
}

/// False when the words do not make exactly `size` pixels.
bool Decode(const std::vector<uint32_t>& words, uint32_t* out, std::size_t size) {
    std::size_t at = 0;
    for (std::size_t w = 0; w < words.size();) {
        const std::size_t count = words[w] & ~Literal;
        const bool literal = (words[w] & Literal) != 0;
        // Checked before writing, so damaged words cannot run past `out`. It also keeps `at` no
        // greater than size, so the subtraction cannot wrap.
        if (count == 0 || count > size - at) return false;
        if (literal) {
            if (count > words.size() - w - 1) return false;
            std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(w + 1), count, out + at);
            w += 1 + count;
        } else {
            if (w + 1 >= words.size()) return false;
            std::fill_n(out + at, count, words[w + 1]);
            w += 2;
        }
        at += count;
    }
    return at == size;
}

/// Marks a file as just used: the least recently used go first when the folder is over its size.
void Touch(const std::filesystem::path& file) {
    // Errors are dropped: the file stays readable and only its place in the pruning order suffers.
    std::error_code ec;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
}

}  // namespace

std::filesystem::path PictureDiskCache::FileFor(std::string_view dataPath, int askedWidth, int askedHeight) const {
    // The longest name is 43 characters: 16 hex digits, two ints of up to 11, the separators and
    // the extension.
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(HashBytes(dataPath)),
                  askedWidth, askedHeight);
    return folder_ / name;
}

std::optional<PictureDiskCache::Raster> PictureDiskCache::Load(std::string_view dataPath, int askedWidth,
                                                               int askedHeight, std::string_view source) const {
    Raster raster;
    const auto into = [&raster](int width, int height) {
        raster = {width, height, std::vector<uint32_t>(std::size_t(width) * std::size_t(height))};
        return raster.argb.data();
    };
    if (!LoadInto(dataPath, askedWidth, askedHeight, source, into)) return std::nullopt;
    return raster;
}

bool PictureDiskCache::LoadInto(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source,
                                const std::function<uint32_t*(int width, int height)>& into) const {
    if (folder_.empty()) return false;
    const std::filesystem::path file = FileFor(dataPath, askedWidth, askedHeight);
    std::ifstream in(file, std::ios::binary);
    Header header{};
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
    // The sides are bounded before they are used, so a damaged header cannot ask `into` for more
    // than 16384 x 16384 pixels.
    if (header.magic != Magic || header.version != Version || header.source != HashBytes(source) ||
        header.width == 0 || header.height == 0 || header.width > LargestSide || header.height > LargestSide)
        return false;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size < sizeof header || (size - sizeof header) % sizeof(uint32_t) != 0) return false;
    std::vector<uint32_t> words((size - sizeof header) / sizeof(uint32_t));
    if (!in.read(reinterpret_cast<char*>(words.data()), static_cast<std::streamsize>(words.size() * sizeof(uint32_t))))
        return false;
    uint32_t* pixels = into(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::size_t count = std::size_t{header.width} * header.height;
    // The hash is taken from the destination itself, so the memory `into` gives must be readable
    // and its rows must follow each other without gaps.
    if (!pixels || !Decode(words, pixels, count) || HashPixels(pixels, count) != header.pixels) return false;
    Touch(file);
    return true;
}

bool PictureDiskCache::Store(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source,
                             const Raster& raster) {
    if (folder_.empty() || raster.width * raster.height < MinimumPixels ||
        raster.argb.size() != std::size_t(raster.width) * std::size_t(raster.height))
        return false;
    const std::filesystem::path file = FileFor(dataPath, askedWidth, askedHeight);
    std::filesystem::path part = file;
    // The different extension also keeps Prune from counting or removing the unfinished file.
    part += ".part";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const Header header{Magic, Version, static_cast<uint32_t>(raster.width), static_cast<uint32_t>(raster.height),
                        HashBytes(source), HashPixels(raster.argb.data(), raster.argb.size())};
    bool ok = !ec;
    if (ok) {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        const std::vector<uint32_t> words = Encode(raster.argb);
        out.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * sizeof(uint32_t)));
        // Closing flushes the buffer, so a full disk shows in the stream's state before the rename
        // can replace a good file.
        out.close();
        ok = static_cast<bool>(out);
    }
    if (ok) {
        std::filesystem::rename(part, file, ec);
        ok = !ec;
    }
    if (ok) {
        Touch(file);
        Prune(file);
    }
    if (!ok) {
        std::filesystem::remove(part, ec);
        if (!reported_)
            Log::Error("pictures cannot be kept in \"" + folder_.string() + "\"; they are rasterised at every launch");
        reported_ = true;
    }
    return ok;
}

// With a limit of 24 MB, a total of 30 and oldest files of 4 and 3, both go (26, then 23) and the
// loop stops.
void PictureDiskCache::Prune(const std::filesystem::path& kept) const {
    struct Kept {
        std::filesystem::path file;
        std::filesystem::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Kept> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (entry.path().extension() != ".px") continue;
        const std::uintmax_t bytes = entry.file_size(ec);
        if (ec) continue;
        total += bytes;
        // The kept file counts towards the total but is no candidate, so it survives even if it
        // exceeds the limit alone.
        if (entry.path() != kept) files.push_back({entry.path(), entry.last_write_time(ec), bytes});
    }
    std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& f : files) {
        if (total <= maxBytes_) break;
        // A file that cannot be removed still counts, so the next oldest is tried.
        if (std::filesystem::remove(f.file, ec)) total -= f.bytes;
    }
}

}  // namespace cv
