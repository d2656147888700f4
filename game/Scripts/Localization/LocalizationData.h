#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "LocalizationItem.h"

namespace Localization {

/// The contents of one language file: its items in file order.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    /// Reads a language file's text: a JSON object whose `items` array holds objects with a string
    /// `key` and an optional string `value` (empty when absent); other members are ignored.
    /// Throws LanguageFileError listing every problem when the text is not such a file.
    static LocalizationData FromJson(std::string_view text);

    /// A file read past its broken items, for the translators' checker: the sound items, where each
    /// stands in `items`, the string keys of items whose value is not a string, and one line per
    /// broken item.
    struct Reading;
    /// Throws LanguageFileError only when the text is not JSON or not an object with an `items` array.
    static Reading Read(std::string_view text);
};

struct LocalizationData::Reading {
    LocalizationData data;
    std::vector<std::size_t> indices;  // of data.items in the file's `items`
    std::vector<std::string> keysWithBrokenValues;
    std::vector<std::string> problems;
};

}  // namespace Localization
