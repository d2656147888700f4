#include "render/PictureDiskCache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "core/Log.h"
#include "platform/RegularFile.h"

namespace cv {
namespace {

constexpr std::array<char, 4> Magic{'C', 'V', 'P', 'X'};
constexpr uint32_t Version = 3;  // 2: pixels in runs; 3: the asked size and a checksum over the whole file

struct Header {
    std::array<char, 4> magic;
    uint32_t version;
    uint64_t source;  // hash of the source text the pixels were rasterised from
    uint32_t askedWidth;
    uint32_t askedHeight;
    uint32_t width;
    uint32_t height;
    uint64_t words;     // stored words after the header
    uint64_t checksum;  // over the header before it and the words
};
static_assert(sizeof(Header) == 48 && offsetof(Header, checksum) == 40, "the header is stored as it lies in memory");

/// Runs never take more words than the pixels they make, but for the count of a last stretch of
/// literal pixels.
std::uint64_t LargestWords(uint32_t width, uint32_t height) { return std::uint64_t{width} * height + 1; }
constexpr std::size_t LargestFile =
    sizeof(Header) + (std::size_t{PictureDiskCache::LargestSide} * PictureDiskCache::LargestSide + 1) * sizeof(uint32_t);

/// A store writes its half file in well under a second, so one this old was left by a crash; a
/// younger one may be another launch's store in progress on the same folder, and is left alone.
constexpr auto HalfFileAge = std::chrono::minutes(1);

constexpr uint64_t FnvOffset = 14695981039346656037ull;
constexpr uint64_t FnvPrime = 1099511628211ull;

uint64_t HashBytes(std::string_view bytes) {
    uint64_t h = FnvOffset;
    // The cast keeps bytes above 127 from sign-extending into the upper bits, so the hash does not
    // depend on whether char is signed.
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * FnvPrime;
    return h;
}

/// FNV-1a taking two words a step: a large background's words check in about a millisecond, and a
/// change within one step (a flipped byte, the two sides swapped) always changes the result.
uint64_t HashWords(uint64_t h, const uint32_t* words, std::size_t count) {
    std::size_t i = 0;
    for (; i + 1 < count; i += 2) h = (h ^ (uint64_t{words[i]} << 32 | words[i + 1])) * FnvPrime;
    if (i < count) h = (h ^ words[i]) * FnvPrime;
    return h;
}

uint64_t Checksum(const Header& header, const std::vector<uint32_t>& words) {
    std::array<uint32_t, offsetof(Header, checksum) / sizeof(uint32_t)> head{};
    std::memcpy(head.data(), &header, sizeof head);
    return HashWords(HashWords(FnvOffset, head.data(), head.size()), words.data(), words.size());
}

/// A size this cache could have stored for the asked one: vector art is asked for by one side (the
/// other follows its proportions, and rasterising may round the asked one up a pixel) or by none
/// (its own size).
bool Fits(int64_t askedWidth, int64_t askedHeight, int64_t width, int64_t height) {
    const auto side = [](int64_t asked, int64_t got) {
        return got >= 1 && got <= PictureDiskCache::LargestSide && (asked == 0 || (got >= asked && got <= asked + 1));
    };
    return side(askedWidth, width) && side(askedHeight, height) && width * height >= PictureDiskCache::MinimumPixels;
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

/// A kept file's header and words once they checked out, or why they did not.
struct Checked {
    Header header{};
    std::vector<uint32_t> words;
    bool ok = false;
    std::string problem;  // empty when the file is only out of date (an older format or source)
};

/// Checks everything the header claims against the asked size and the file's length before the
/// words are read, so no header can make the game allocate or read more than the file holds.
Checked Check(RegularFile::OpenResult& open, int askedWidth, int askedHeight, uint64_t source) {
    Checked c;
    Header& h = c.header;
    std::FILE* in = open.handle.get();
    if (open.bytes < sizeof h || std::fread(&h, sizeof h, 1, in) != 1) {
        c.problem = "is cut short";
    } else if (h.magic != Magic) {
        c.problem = "is not a kept picture";
    } else if (h.version != Version || h.source != source) {
        // out of date: replaced without a word
    } else if (h.askedWidth != static_cast<uint32_t>(askedWidth) || h.askedHeight != static_cast<uint32_t>(askedHeight)) {
        c.problem = "was stored for another size";
    } else if (!Fits(h.askedWidth, h.askedHeight, h.width, h.height)) {
        c.problem = "holds a size that is never stored";
    } else if (h.words > LargestWords(h.width, h.height) || open.bytes != sizeof h + h.words * sizeof(uint32_t)) {
        c.problem = "is not as long as its header says";
    } else {
        c.words.resize(h.words);
        if (std::fread(c.words.data(), sizeof(uint32_t), c.words.size(), in) != c.words.size())
            c.problem = "cannot be read";
        else if (Checksum(h, c.words) != h.checksum)
            c.problem = "fails its checksum";
        else
            c.ok = true;
    }
    return c;
}

/// Marks a file as just used: the least recently used go first when the folder is over its size.
void Touch(const std::filesystem::path& file) {
    // Errors are dropped: the file stays readable and only its place in the pruning order suffers.
    std::error_code ec;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
}

/// Takes a refused file out of the way, so the picture is rasterised and stored again.
void Refuse(const std::filesystem::path& file, const std::string& problem) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!problem.empty()) Log::Error("kept picture \"" + file.string() + "\" " + problem + "; it is rasterised again");
}

}  // namespace

PictureDiskCache::PictureDiskCache(std::filesystem::path folder, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {
    if (!folder_.empty()) Prune({});
}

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
    RegularFile::OpenResult open = RegularFile::Open(file, LargestFile);
    if (open.status != RegularFile::Status::Ok) {
        // Nothing kept yet (not even the folder) is no fault; anything else in the file's place is.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
            Refuse(file, open.status == RegularFile::Status::Missing ? "is a link to nothing" : open.problem);
        return false;
    }
    const Checked checked = Check(open, askedWidth, askedHeight, HashBytes(source));
    open.handle.reset();
    if (!checked.ok) {
        Refuse(file, checked.problem);
        return false;
    }
    const Header& header = checked.header;
    uint32_t* pixels = into(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!pixels) return false;
    if (!Decode(checked.words, pixels, std::size_t{header.width} * header.height)) {
        Refuse(file, "does not make its pixels");
        return false;
    }
    Touch(file);
    return true;
}

bool PictureDiskCache::Store(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source,
                             const Raster& raster) {
    if (folder_.empty() || !Fits(askedWidth, askedHeight, raster.width, raster.height) ||
        raster.argb.size() != std::size_t(raster.width) * std::size_t(raster.height))
        return false;
    const std::filesystem::path file = FileFor(dataPath, askedWidth, askedHeight);
    // Named by process: two launches on one folder never write into each other's half file.
    std::filesystem::path part = file;
    part += "." + std::to_string(::getpid()) + ".part";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::vector<uint32_t> words = Encode(raster.argb);
    Header header{Magic,
                  Version,
                  HashBytes(source),
                  static_cast<uint32_t>(askedWidth),
                  static_cast<uint32_t>(askedHeight),
                  static_cast<uint32_t>(raster.width),
                  static_cast<uint32_t>(raster.height),
                  words.size(),
                  0};
    header.checksum = Checksum(header, words);
    bool ok = !ec;
    if (ok) {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * sizeof(uint32_t)));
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

void PictureDiskCache::Prune(const std::filesystem::path& kept) const {
    struct Kept {
        std::filesystem::path file;
        std::filesystem::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Kept> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::filesystem::path extension = entry.path().extension();
        if (extension != ".px" && extension != ".part") continue;
        const std::filesystem::file_time_type used = entry.last_write_time(ec);
        if (ec) continue;
        if (extension == ".part" && now - used > HalfFileAge) {
            std::filesystem::remove(entry.path(), ec);
            continue;
        }
        const std::uintmax_t bytes = entry.file_size(ec);
        if (ec) continue;
        total += bytes;
        // Half files still being written are counted but stay.
        if (extension == ".px" && entry.path() != kept) files.push_back({entry.path(), used, bytes});
    }
    std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& f : files) {
        if (total <= maxBytes_) break;
        if (std::filesystem::remove(f.file, ec)) total -= f.bytes;
    }
}

}  // namespace cv
