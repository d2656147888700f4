#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Localization {

/// Where a language's file lives in the data folder: Languages/<name>.json.
class LanguageFile {
public:
    /// A name of ASCII letters, digits and '_' only. Names come from the preference file and from
    /// button names and become part of a path, so anything else is refused.
    static bool IsValidName(std::string_view name);
    /// The file's whole text, or nullopt (with a log line) when the name is refused or the file is
    /// missing or unreadable.
    static std::optional<std::string> Read(std::string_view name);
};

}  // namespace Localization
