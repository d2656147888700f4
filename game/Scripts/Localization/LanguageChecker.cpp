/*
 * Finds the problems in a folder of language files in two passes. Check first loads each file and
 * reports what is wrong with it alone; once the whole folder is in memory, it compares the other
 * files with the English one, wherever that sorts by name. One Report is handed through all steps,
 * so its count decides the result. A file that fails to load is reported and left out of the
 * comparison, while one with duplicate keys or faulty texts still takes part.
 */
#include "LanguageChecker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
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

namespace Localization {
namespace {

/// Writes problem lines and remembers whether there was any.
class Report {
public:
    // Keeps a reference to the stream, which therefore has to outlive the report.
    explicit Report(std::ostream& out) : out_(out) {}
    void Problem(const std::string& file, const std::string& what) {
        out_ << file << ": " << what << '\n';
        ++count_;
    }
    // Collapses the count to a plain yes or no: three problems give 1, just as one does.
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

/// The folder's *.json files in name order; anything else of that name (a folder, a pipe, a device)
/// is reported and not opened, as opening a pipe would wait for a writer.
std::vector<std::filesystem::path> LanguageFilesIn(const std::filesystem::path& dir, Report& report) {
    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") entries.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps the output the same from run to run.
    std::sort(entries.begin(), entries.end());
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& path : entries) {
        if (std::filesystem::is_regular_file(path, ec))
            files.push_back(path);
        else
            report.Problem(path.filename().string(), "not a regular file, so it was not read");
    }
    return files;
}

/// Problems of a file's own texts, found without the English file: empty texts and broken colour tags.
void CheckTexts(const std::string& name, const LocalizationData& data, Report& report) {
    // The index is also the position in the file's array, because FromJson throws rather than
    // return a list with items left out.
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        const LocalizationItem& item = data.items[i];
        const std::string at = LanguageFileError::AtItem(i) + ": \"" + item.key + "\"";
        // Also catches an item without a "value" member, which FromJson turns into an empty text.
        if (item.value.empty()) report.Problem(name, at + " has an empty value");
        for (const std::string& problem : TextMarkup::ColourTagProblems(item.value))
            report.Problem(name, at + ": " + problem);
    }
}

// Returns nullopt only when the file cannot be opened or parsed. Duplicate keys and faulty texts
// are reported, but the file is still returned so that its keys can be compared.
std::optional<LoadedFile> Load(const std::filesystem::path& path, Report& report) {
    const std::string name = path.filename().string();
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A failed open sets the fail state without end-of-file, so it is reported here instead of
    // reaching the parser as empty text.
    if (!in && !in.eof()) {
        report.Problem(name, "cannot be read");
        return std::nullopt;
    }
    LoadedFile file;
    try {
        file.data = LocalizationData::FromJson(text);
    } catch (const LanguageFileError& e) {
        for (const std::string& problem : e.Problems()) report.Problem(name, problem);
        return std::nullopt;
    }
    // Adds item by item instead of calling Refill, which throws at the first duplicate. With the
    // keys a, b, a, a this reports items[2] and items[3], and the table keeps the text of
    // items[0].
    for (std::size_t i = 0; i < file.data.items.size(); ++i) {
        const LocalizationItem& item = file.data.items[i];
        if (!file.table.TryAdd(item.key, item.value))
            report.Problem(name, LanguageFileError::AtItem(i) + ": duplicate key \"" + item.key + "\"");
    }
    CheckTexts(name, file.data, report);
    return file;
}

// Walks the reference's items to find missing keys, then the file's own items to find extra keys
// and placeholder differences. The second walk uses the item list, not the table, so the text of a
// duplicate key is checked too.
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
        // Sets ignore order and repetition, so a translation may move or repeat a placeholder. If
        // the English text has {0} and {1} and the translation has {0} and {2}, it is reported
        // once for lacking {1} and once for having {2}.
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
    // With the error code overload, a path that does not exist gives false instead of an
    // exception, so it ends in a problem line as well.
    if (!std::filesystem::is_directory(dir, ec)) {
        report.Problem(dir.string(), "not a folder");
        return report.Result();
    }
    std::map<std::string, LoadedFile> loaded;  // by language name
    for (const std::filesystem::path& path : LanguageFilesIn(dir, report))
        if (auto file = Load(path, report)) loaded.emplace(path.stem().string(), std::move(*file));

    const auto reference = loaded.find(Reference);
    // By now the problems within each single file have been written; only the comparison is given
    // up.
    if (reference == loaded.end()) {
        report.Problem(std::string(Reference) + ".json", "missing or not loadable, so no key was compared");
        return report.Result();
    }
    for (const auto& [language, file] : loaded)
        if (language != Reference) CompareWithReference(language + ".json", file, reference->second, report);
    return report.Result();
}

}  // namespace Localization
