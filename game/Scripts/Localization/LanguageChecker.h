#pragma once
#include <filesystem>
#include <ostream>

namespace Localization {

/// The translators' check of a folder of language files, run before shipping a translation.
class LanguageChecker {
public:
    /// The language name every other file is compared with.
    static constexpr const char* Reference = "en_US";

    /// Reads every *.json file of the folder with the game's own loader and writes one line per
    /// problem, naming the file and, where there is one, the item (`items[i]`): an entry that is not
    /// a regular file, text that is not JSON, a file that is not a language file, an item without a
    /// string key, a duplicate key, an empty value, a broken colour tag (never closed, closed without
    /// opening, unknown colour), a key missing or extra against en_US.json, and a translation that
    /// lacks a placeholder ({0}, {1}, ...) of the English text or has one the English text lacks.
    /// Returns 0 when there is no problem, 1 otherwise.
    static int Check(const std::filesystem::path& dir, std::ostream& out);
};

}  // namespace Localization
