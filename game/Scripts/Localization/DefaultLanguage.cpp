#include "DefaultLanguage.h"

#include <array>
#include <utility>

namespace Localization {
namespace {

// Belarusian and Ukrainian players read Russian more often than English; Finland is bilingual.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kBySystemLanguage{{
    {"Belarusian", "ru_RU"},
    {"Finnish", "sw_SW"},
    {"German", "de_DE"},
    {"Japanese", "jp_JP"},
    {"Korean", "kr_KR"},
    {"Russian", "ru_RU"},
    {"Swedish", "sw_SW"},
    {"Turkish", "tr_TR"},
    {"Ukrainian", "ru_RU"},
}};

}  // namespace

std::string DefaultLanguage::ForSystemLanguage(std::string_view englishName) {
    for (const auto& [system, language] : kBySystemLanguage)
        if (system == englishName) return std::string(language);
    return std::string(Fallback);
}

}  // namespace Localization
