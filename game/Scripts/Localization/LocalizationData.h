#pragma once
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
};

}  // namespace Localization
