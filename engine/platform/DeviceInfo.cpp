/*
 * Answers questions about the system through SDL and opens web addresses after checking them.
 * SystemLanguage prefers the override, then takes the first locale SDL reports and turns its code
 * into an English name through a sorted table. OpenUrl passes an address on only when both its
 * scheme and its characters are acceptable.
 */
#include "platform/DeviceInfo.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/Log.h"

namespace cv {
namespace {

// Must stay sorted by code, and the array size must match the rows: too large a size leaves empty
// pairs at the end, which fail the sort check below. Several codes may share a name, as nb, nn and
// no do.
constexpr std::array<std::pair<std::string_view, std::string_view>, 46> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"kk", "Kazakh"},     {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

static_assert(std::is_sorted(kLanguages.begin(), kLanguages.end()), "LanguageName searches by halves");

constexpr std::string_view kUnknownLanguage = "Unknown";

bool HasWebScheme(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (url.size() > scheme.size() &&
            std::equal(scheme.begin(), scheme.end(), url.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
            return true;
        }
    }
    return false;
}

bool HasControlOrSpace(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace

std::optional<std::string>& DeviceInfo::LanguageOverride() {
    static std::optional<std::string> language;
    return language;
}

void DeviceInfo::OverrideSystemLanguage(std::optional<std::string> language) {
    LanguageOverride() = std::move(language);
}

std::string DeviceInfo::LanguageName(std::string_view isoCode) {
    std::string code(isoCode);
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The search yields the first entry not below the code, which need not be equal: "ab" lands on
    // "af" and "xx" on the end, and both give "Unknown".
    const auto found = std::lower_bound(kLanguages.begin(), kLanguages.end(), code,
                                        [](const auto& entry, const std::string& c) { return entry.first < c; });
    return std::string(found != kLanguages.end() && found->first == code ? found->second : kUnknownLanguage);
}

std::string DeviceInfo::SystemLanguage() {
    // The override is returned as it stands, without a table lookup, so it should be a name such
    // as "Russian", not a code.
    if (const auto& language = LanguageOverride()) return *language;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return std::string(kUnknownLanguage);
    std::string name = locales[0].language ? LanguageName(locales[0].language) : std::string(kUnknownLanguage);
    SDL_free(locales);
    return name;
}

std::string DeviceInfo::PlatformName() { return SDL_GetPlatform(); }

bool DeviceInfo::OpenUrl(std::string_view url) {
    if (!HasWebScheme(url) || HasControlOrSpace(url)) {
        Log::Error("DeviceInfo: refused to open \"" + std::string(url) + "\" (only http and https addresses)");
        return false;
    }
    // SDL needs a terminated string, which a string_view does not promise; it returns 0 on
    // success.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error("DeviceInfo: cannot open " + std::string(url) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace cv
