#include "LanguageChecker.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LanguageFileError.h"
#include "OfferedLanguages.h"
#include "LocalizationData.h"
#include "LocalizationTable.h"
#include "TextMarkup.h"
#include "platform/DataFolder.h"
#include "platform/DataSource.h"
#include "ui/FontAsset.h"
#include "ui/FontChain.h"
#include "ui/FontLibrary.h"
#include "ui/LineBreaker.h"
#include "ui/Utf8.h"

namespace Localization {
namespace {

constexpr int CoverageProbeSize = 16;  // pixels; which glyphs a font has does not depend on it

/// Writes problem lines and remembers whether there was any.
class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}
    void Problem(const std::string& file, const std::string& what) {
        out_ << file << ": " << what << '\n';
        ++count_;
    }
    /// Worth a look, not a failure.
    void Warning(const std::string& file, const std::string& what) { out_ << file << ": warning: " << what << '\n'; }
    int Result() const { return count_ == 0 ? 0 : 1; }

private:
    std::ostream& out_;
    int count_ = 0;
};

/// A file that loaded, as far as its items are sound: those items in order, where each stands in the
/// file, and its table (first text of each key, and the keys whose value is broken).
struct LoadedFile {
    LocalizationData::Reading reading;
    LocalizationTable table;
    std::string At(std::size_t item) const { return LanguageFileError::AtItem(reading.indices[item]); }
    bool HasKey(const std::string& key) const {
        return table.Find(key) || std::find(reading.keysWithBrokenValues.begin(), reading.keysWithBrokenValues.end(),
                                            key) != reading.keysWithBrokenValues.end();
    }
};

/// The *.json names among a folder's names (which come in name order), whatever each one is: Load
/// reads only regular files.
std::vector<std::string> LanguageFilesIn(const std::vector<std::string>& names) {
    std::vector<std::string> files;
    std::copy_if(names.begin(), names.end(), std::back_inserter(files),
                 [](const std::string& name) { return name.size() > 5 && name.ends_with(".json"); });
    return files;
}

std::string CodePoint(char32_t cp) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
    return hex;
}

/// Drawn as nothing or a box, or moving the text about: every control but the line break, and the
/// invisible format characters a paste brings along.
bool IsControl(char32_t cp) {
    return (cp < 0x20 && cp != U'\n') || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

/// Problems of the characters of one text, one phrase each.
std::vector<std::string> CharacterProblems(const std::string& value, const LanguageChecker::Expectations& expect) {
    std::vector<std::string> problems;
    const std::u32string text = cv::utf8::Decode(value);
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char32_t cp) {
            return cv::LineBreaker::IsBreakingSpace(cp) || cp == 0xA0 || cp == U'\t' || cp == U'\n' || cp == U'\r';
        }))
        problems.push_back("has a value of spaces only");
    std::vector<char32_t> undrawn;  // each once, in text order
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        if (IsControl(cp))
            problems.push_back("has the control character " + CodePoint(cp) + " at character " + std::to_string(i));
        else if (expect.drawable && !expect.drawable(cp) && std::find(undrawn.begin(), undrawn.end(), cp) == undrawn.end())
            undrawn.push_back(cp);
    }
    if (!undrawn.empty()) {
        constexpr std::size_t Shown = 4;
        std::string which;
        for (std::size_t k = 0; k < std::min(Shown, undrawn.size()); ++k)
            which += (k ? ", " : "") + CodePoint(undrawn[k]) + " \"" + cv::utf8::Encode(std::u32string(1, undrawn[k])) + "\"";
        if (undrawn.size() > Shown) which += " and " + std::to_string(undrawn.size() - Shown) + " more";
        problems.push_back("has characters no font of the game draws (they show as boxes): " + which);
    }
    return problems;
}

/// Problems of a file's own texts, found without the English file.
void CheckTexts(const std::string& name, const LoadedFile& file, const LanguageChecker::Expectations& expect,
                Report& report) {
    const std::vector<LocalizationItem>& items = file.reading.data.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LocalizationItem& item = items[i];
        const std::string at = file.At(i) + ": \"" + item.key + "\"";
        if (item.value.empty()) report.Problem(name, at + " has an empty value");
        for (const std::string& problem : CharacterProblems(item.value, expect)) report.Problem(name, at + " " + problem);
        for (const std::string& problem : TextMarkup::ColourTagProblems(item.value))
            report.Problem(name, at + ": " + problem);
        for (const std::string& stray : TextMarkup::StrayBraces(item.value))
            report.Problem(name, at + ": stray \"" + stray + "\" (only {0}, {1}, ... are filled in)");
    }
}

std::optional<LoadedFile> Load(const cv::DataSource& data, const std::string& path, const std::string& name,
                               const LanguageChecker::Expectations& expect, Report& report) {
    // Read as the game reads them, with the data's checks and limit: a pipe, a device, a folder or a
    // huge file under a language's name is reported, never read.
    const cv::DataSource::ReadResult read = data.Read(path, cv::DataFolder::kMaxFileBytes);
    if (read.status != cv::DataSource::Status::Ok) {
        report.Problem(name, read.problem + ", so it was not read");
        return std::nullopt;
    }
    LoadedFile file;
    try {
        file.reading = LocalizationData::Read(read.bytes);
    } catch (const LanguageFileError& e) {
        for (const std::string& problem : e.Problems()) report.Problem(name, problem);
        return std::nullopt;
    }
    // The game refuses a file with a broken item; the checker goes on past it to find the rest.
    for (const std::string& problem : file.reading.problems) report.Problem(name, problem);
    for (std::size_t i = 0; i < file.reading.data.items.size(); ++i) {
        const LocalizationItem& item = file.reading.data.items[i];
        if (!file.table.TryAdd(item.key, item.value))
            report.Problem(name, file.At(i) + ": duplicate key \"" + item.key + "\"");
    }
    CheckTexts(name, file, expect, report);
    return file;
}

/// The settings offer every language by its file's name; a file deleted or renamed leaves a button
/// that loads nothing.
void CheckOffered(const std::vector<std::string>& files, const LanguageChecker::Expectations& expect,
                  Report& report) {
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    for (const std::string& language : expect.offered) {
        if (language == LanguageChecker::Reference) continue;  // its own line says it is missing
        const std::string name = language + ".json";
        if (std::find(files.begin(), files.end(), name) != files.end()) continue;
        const auto renamed = std::find_if(files.begin(), files.end(),
                                          [&](const std::string& file) { return lower(file) == lower(name); });
        if (renamed != files.end())
            report.Problem(*renamed, "the settings offer " + language + ", which loads " + name +
                                                             ": the name differs in letter case");
        else
            report.Problem(name, "missing, but the settings offer " + language);
    }
}

void CompareWithReference(const std::string& name, const LoadedFile& file, const LoadedFile& reference,
                          Report& report) {
    const std::string referenceFile = std::string(LanguageChecker::Reference) + ".json";
    const std::vector<LocalizationItem>& englishItems = reference.reading.data.items;
    for (std::size_t i = 0; i < englishItems.size(); ++i) {
        const std::string& key = englishItems[i].key;
        if (!file.HasKey(key)) report.Problem(name, "missing key \"" + key + "\" (" + referenceFile + " " + reference.At(i) + ")");
    }
    const std::vector<LocalizationItem>& items = file.reading.data.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LocalizationItem& item = items[i];
        const std::string at = file.At(i);
        const std::string* english = reference.table.Find(item.key);
        if (!english) {
            if (!reference.HasKey(item.key)) report.Problem(name, at + ": key \"" + item.key + "\" is not in " + referenceFile);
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
        // Often a text nobody translated yet; a name or a mark may rightly stay the same.
        if (!item.value.empty() && item.value == *english)
            report.Warning(name, at + ": \"" + item.key + "\" is the same as in " + referenceFile);
    }
}

}  // namespace

LanguageChecker::Expectations LanguageChecker::Game(cv::FontLibrary& library) {
    Expectations expect;
    for (const OfferedLanguage& language : OfferedLanguages) expect.offered.emplace_back(language.name);
    const cv::FontChain regular(cv::FontAsset::DejaVuSans(), library);
    const cv::FontChain bold(cv::FontAsset::DejaVuSansBold(), library);
    const auto opens = [&](const cv::FontChain& chain) {
        return std::all_of(chain.Fonts().begin(), chain.Fonts().end(),
                           [&](const cv::FontAsset& font) { return library.Get(font, CoverageProbeSize) != nullptr; });
    };
    if (opens(regular) && opens(bold))
        expect.drawable = [regular, bold](char32_t cp) {
            const std::u32string one(1, cp);
            return regular.Covers(one) && bold.Covers(one);
        };
    return expect;
}

int LanguageChecker::Check(const cv::DataSource& data, std::string_view folder, std::ostream& out,
                           const Expectations& expect) {
    Report report(out);
    const std::optional<std::vector<std::string>> names = data.List(folder);
    if (!names) {
        report.Problem(data.Where(folder), "not a folder");
        return report.Result();
    }
    if (!expect.drawable) report.Warning(data.Where(folder), "the game's fonts could not be opened, so no glyph was checked");
    const std::vector<std::string> files = LanguageFilesIn(*names);
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::map<std::string, LoadedFile> loaded;  // by language name
    for (const std::string& name : files)
        if (auto file = Load(data, prefix + name, name, expect, report))
            loaded.emplace(name.substr(0, name.size() - 5), std::move(*file));
    CheckOffered(files, expect, report);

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
