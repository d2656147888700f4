#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace cv::test {

/// The things a file's place can hold instead of the file a reader expects: each must be refused at
/// once, with a log line, and never hang, abort or fill the memory.
enum class Hostile { Fifo, Folder, DanglingLink, LinkToDevZero, Oversized };

inline const char* HostileName(Hostile kind) {
    switch (kind) {
        case Hostile::Fifo: return "fifo";
        case Hostile::Folder: return "folder";
        case Hostile::DanglingLink: return "dangling link";
        case Hostile::LinkToDevZero: return "link to /dev/zero";
        case Hostile::Oversized: return "oversized file";
    }
    return "?";
}

/// The words of RegularFile's refusal of `kind`, which a reader's log line passes on.
inline const char* HostileProblem(Hostile kind) {
    switch (kind) {
        case Hostile::Fifo:
        case Hostile::Folder:
        case Hostile::LinkToDevZero: return "is not a regular file";
        case Hostile::DanglingLink: return "is missing";
        case Hostile::Oversized: return "is larger than the limit";
    }
    return "?";
}

inline std::vector<Hostile> AllHostile() {
    return {Hostile::Fifo, Hostile::Folder, Hostile::DanglingLink, Hostile::LinkToDevZero, Hostile::Oversized};
}

/// Puts `kind` at `place` (replacing what was there). An oversized file is sparse: it reports
/// `oversizedBytes` without taking the disk. Returns false when this machine cannot make it (the
/// caller skips that case).
inline bool MakeHostile(const std::filesystem::path& place, Hostile kind, std::uintmax_t oversizedBytes) {
    std::error_code ec;
    std::filesystem::remove_all(place, ec);
    switch (kind) {
        case Hostile::Fifo: return ::mkfifo(place.c_str(), 0644) == 0;
        case Hostile::Folder: return std::filesystem::create_directory(place, ec);
        case Hostile::DanglingLink:
            std::filesystem::create_symlink(place.parent_path() / "nowhere-at-all", place, ec);
            return !ec;
        case Hostile::LinkToDevZero:
            if (!std::filesystem::exists("/dev/zero")) return false;
            std::filesystem::create_symlink("/dev/zero", place, ec);
            return !ec;
        case Hostile::Oversized: {
            { std::ofstream(place, std::ios::binary) << "x"; }
            std::filesystem::resize_file(place, oversizedBytes, ec);
            return !ec;
        }
    }
    return false;
}

}  // namespace cv::test
