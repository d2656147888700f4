#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cv {

/// Facts about the device the game runs on, and handing a web address to the system.
class DeviceInfo {
public:
    /// The user's first preferred language as an English name ("English", "Russian", ...), or "Unknown".
    static std::string SystemLanguage();
    /// Makes SystemLanguage() return `language` (tests); nullopt asks the system again.
    static void OverrideSystemLanguage(std::optional<std::string> language);
    /// The English name of an ISO 639-1 code ("ru" -> "Russian"), any case; "Unknown" when not listed.
    static std::string LanguageName(std::string_view isoCode);

    /// SDL's platform name, e.g. "Linux" or "Android".
    static std::string PlatformName();
    /// Opens an http or https address in the system's browser; anything else is refused with a log line.
    static bool OpenUrl(std::string_view url);

private:
    static std::optional<std::string>& LanguageOverride();
};

}  // namespace cv
