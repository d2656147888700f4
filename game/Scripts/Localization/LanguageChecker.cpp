#include "LanguageChecker.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "LanguageFileError.h"
#include "LocalizationData.h"
#include "LocalizationTable.h"
#include "TextMarkup.h"
#include "platform/DataFolder.h"
#include "platform/RegularFile.h"

namespace Localization {
namespace {

/// Writes problem lines and remembers whether there was any.
class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}
    void Problem(const std::string& file, const std::string& what) {
        out_ << file << ": " << what << '\n';
        ++count_;
    }
    int Result() const { return count_ == 0 ? 0 : 1; }

private:
    std::ostream& out_;
    int count_ = 0;
};

/// A file that loaded: its items in order and its table (first text of each key).
struct LoadedFile {
    LocalizationData data;
    LocalizationTable table;
};

/// The folder's *.json files in name order, whatever each one is: Load reads only regular files.
std::vector<std::filesystem::path> LanguageFilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// Problems of a file's own texts, found without the English file: empty texts and broken colour tags.
void CheckTexts(const std::string& name, const LocalizationData& data, Report& report) {
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        const LocalizationItem& item = data.items[i];
        const std::string at = LanguageFileError::AtItem(i) + ": \"" + item.key + "\"";
        if (item.value.empty()) report.Problem(name, at + " has an empty value");
        for (const std::string& problem : TextMarkup::ColourTagProblems(item.value))
            report.Problem(name, at + ": " + problem);
    }
}

std::optional<LoadedFile> Load(const std::filesystem::path& path, Report& report) {
    const std::string name = path.filename().string();
    // The game reads these through the data folder, so they are read here with its checks and limit:
    // a pipe, a device, a folder or a huge file under a language's name is reported, never read.
    const cv::RegularFile::ReadResult read = cv::RegularFile::Read(path, cv::DataFolder::kMaxFileBytes);
    if (read.status != cv::RegularFile::Status::Ok) {
        report.Problem(name, read.problem + ", so it was not read");
        return std::nullopt;
    }
    LoadedFile file;
    try {
        file.data = LocalizationData::FromJson(read.text);
    } catch (const LanguageFileError& e) {
        for (const std::string& problem : e.Problems()) report.Problem(name, problem);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < file.data.items.size(); ++i) {
        const LocalizationItem& item = file.data.items[i];
        if (!file.table.TryAdd(item.key, item.value))
            report.Problem(name, LanguageFileError::AtItem(i) + ": duplicate key \"" + item.key + "\"");
    }
    CheckTexts(name, file.data, report);
    return file;
}

void CompareWithReference(const std::string& name, const LoadedFile& file, const LoadedFile& reference,
                          Report& report) {
    const std::string referenceFile = std::string(LanguageChecker::Reference) + ".json";
    for (std::size_t i = 0; i < reference.data.items.size(); ++i) {
        const std::string& key = reference.data.items[i].key;
        if (!file.table.Find(key))
            report.Problem(name, "missing key \"" + key + "\" (" + referenceFile + " " + LanguageFileError::AtItem(i) + ")");
    }
    for (std::size_t i = 0; i < file.data.items.size(); ++i) {
        const LocalizationItem& item = file.data.items[i];
        const std::string at = LanguageFileError::AtItem(i);
        const std::string* english = reference.table.Find(item.key);
        if (!english) {
            report.Problem(name, at + ": key \"" + item.key + "\" is not in " + referenceFile);
            continue;
        }
        // Both ways: a lost placeholder leaves a gap, one of another number is never filled in.
        const std::set<std::string> wanted = TextMarkup::Placeholders(*english);
        const std::set<std::string> found = TextMarkup::Placeholders(item.value);
        for (const std::string& placeholder : wanted)
            if (!found.contains(placeholder)) report.Problem(name, at + ": \"" + item.key + "\" lacks " + placeholder);
        for (const std::string& placeholder : found)
            if (!wanted.contains(placeholder))
                report.Problem(name, at + ": \"" + item.key + "\" has " + placeholder + ", which the " + referenceFile +
                                         " text lacks");
    }
}

}  // namespace

int LanguageChecker::Check(const std::filesystem::path& dir, std::ostream& out) {
    Report report(out);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        report.Problem(dir.string(), "not a folder");
        return report.Result();
    }
    std::map<std::string, LoadedFile> loaded;  // by language name
    for (const std::filesystem::path& path : LanguageFilesIn(dir))
        if (auto file = Load(path, report)) loaded.emplace(path.stem().string(), std::move(*file));

    const auto reference = loaded.find(Reference);
    if (reference == loaded.end()) {
        report.Problem(std::string(Reference) + ".json", "missing or not loadable, so no key was compared");
        return report.Result();
    }
    for (const auto& [language, file] : loaded)
        if (language != Reference) CompareWithReference(language + ".json", file, reference->second, report);
    return report.Result();
}

}  // namespace Localization
