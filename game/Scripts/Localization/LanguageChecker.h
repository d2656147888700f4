#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/FontLibrary.h"

namespace cv {
class DataSource;
}

namespace Localization {

/// The translators' check of a folder of language files, run before shipping a translation.
class LanguageChecker {
public:
    /// The language name every other file is compared with.
    static constexpr const char* Reference = "en_US";

    /// What the files must serve: the languages the settings offer, and which characters the game's
    /// fonts draw (none checked when it is empty).
    struct Expectations {
        std::vector<std::string> offered;
        std::function<bool(char32_t)> drawable;
    };
    /// The game's: the settings panel's seven languages, and the glyphs of the regular and the bold
    /// chain of the data folder's fonts (none when they cannot be opened). `fonts` must outlive it.
    static Expectations Game(cv::FontLibrary& fonts = cv::FontLibrary::Shared());

    /// Reads every *.json file of the data's folder through the data's reader and with the game's own
    /// loader, as the game does, and writes one line per
    /// problem, naming the file and, where there is one, the item (`items[i]`): an entry that is not
    /// a regular file, text that is not JSON, a file that is not a language file, every item without
    /// a string key or value, a duplicate key, an empty or all-space value, a broken tag (never
    /// closed, closed without opening, unknown colour, another case or spelling, another tag), a
    /// brace outside a placeholder, a control character, a character no font draws, an offered
    /// language without its file, a key missing or extra against en_US.json, and a translation that
    /// lacks a placeholder ({0}, {1}, ...) of the English text or has one the English text lacks.
    /// A text the same as the English one gets a warning line ("file: warning: ..."), which a name
    /// may well deserve. Returns 0 when there is no problem (warnings or not), 1 otherwise.
    static int Check(const cv::DataSource& data, std::string_view folder, std::ostream& out,
                     const Expectations& expect = Game());
};

}  // namespace Localization
