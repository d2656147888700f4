#pragma once
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataSource.h"
#include "support/TempFolder.h"

namespace cv::test {

/// Data packed in memory, entry by entry, and read through the same interface as a plain folder, as
/// a phone's packaged assets are. Nothing in it has a path on disk, so a reader that opened a path of
/// its own instead of asking the source would find nothing. It notes every entry asked for.
class MemoryArchive final : public DataSource {
public:
    explicit MemoryArchive(std::string name) : name_(std::move(name)) {}

    /// Every regular file under `folder`, each under its path relative to it.
    static std::shared_ptr<MemoryArchive> Pack(const std::filesystem::path& folder, std::string name) {
        auto archive = std::make_shared<MemoryArchive>(std::move(name));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                archive->Add(entry.path().lexically_relative(folder).generic_string(), ReadBytes(entry.path()));
        return archive;
    }

    void Add(std::string path, std::string bytes) {
        entries_[std::move(path)] = std::make_shared<const std::string>(std::move(bytes));
    }

    ReadResult Read(std::string_view path, std::size_t maxBytes) const override {
        ReadResult read;
        if (const auto entry = Find(path, maxBytes, read.status, read.problem)) read.bytes = *entry;
        return read;
    }

    OpenResult Open(std::string_view path, std::size_t maxBytes) const override {
        OpenResult opened;
        if (const auto entry = Find(path, maxBytes, opened.status, opened.problem))
            opened.stream = DataStream(StreamOver(*entry), entry);
        return opened;
    }

    std::optional<std::vector<std::string>> List(std::string_view folder) const override {
        const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
        std::set<std::string> names;
        for (const auto& [path, bytes] : entries_)
            if (path.starts_with(prefix)) names.insert(path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size()));
        if (names.empty() && !folder.empty()) return std::nullopt;
        return std::vector<std::string>(names.begin(), names.end());
    }

    std::string Where(std::string_view path) const override { return name_ + ":" + std::string(path); }

    /// The paths read or opened so far.
    std::set<std::string> Asked() const {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    using Entry = std::shared_ptr<const std::string>;

    /// SDL refuses a memory stream of no bytes, which a file may be: such a stream is made over the
    /// string's terminator and then ended at its start.
    static SDL_RWops* StreamOver(const std::string& bytes) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.c_str(), static_cast<int>(std::max<std::size_t>(bytes.size(), 1)));
        if (stream && bytes.empty()) stream->hidden.mem.stop = stream->hidden.mem.base;
        return stream;
    }

    Entry Find(std::string_view path, std::size_t maxBytes, Status& status, std::string& problem) const {
        {
            const std::lock_guard lock(mutex_);
            asked_.emplace(std::string(path));
        }
        const auto found = entries_.find(path);
        if (found == entries_.end()) {
            const bool folder = !path.empty() && List(path).has_value();
            status = folder ? Status::NotRegular : Status::Missing;
            problem = folder ? "is not a regular file" : "is missing";
            return nullptr;
        }
        if (found->second->size() > maxBytes) {
            status = Status::TooLarge;
            problem = "is larger than the limit of " + std::to_string(maxBytes) + " bytes";
            return nullptr;
        }
        status = Status::Ok;
        return found->second;
    }

    std::string name_;
    std::map<std::string, Entry, std::less<>> entries_;
    mutable std::mutex mutex_;
    mutable std::set<std::string> asked_;
};

}  // namespace cv::test
