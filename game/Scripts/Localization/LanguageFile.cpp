/*
 * Checks a language name before it becomes part of a path, then reads that language's file.
 */
#include "LanguageFile.h"

#include <algorithm>

#include "core/Log.h"
#include "platform/DataFolder.h"

namespace Localization {

bool LanguageFile::IsValidName(std::string_view name) {
    // The empty check is needed because all_of is true for an empty range. A name such as "../x"
    // fails on its first character, so no name can lead out of the Languages folder.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::optional<std::string> LanguageFile::Read(std::string_view name) {
    if (!IsValidName(name)) {
        cv::Log::Error("Localization: refused language name \"" + std::string(name) +
                       "\" (letters, digits and '_' only)");
        return std::nullopt;
    }
    return cv::DataFolder::ReadText("Languages/" + std::string(name) + ".json");
}

}  // namespace Localization
