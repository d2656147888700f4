#pragma once
#include <array>

namespace Localization {

/// A language the settings panel offers: the base name of its file (and of its button) and the key
/// of the button's label.
struct OfferedLanguage {
    const char* name;
    const char* labelKey;
};

/// The settings panel's languages, in button order. Each needs its file in the data folder's
/// Languages; the translators' checker reports one that is missing.
inline constexpr std::array<OfferedLanguage, 7> OfferedLanguages{{{"en_US", "LanguageEnglish"},
                                                                   {"ru_RU", "LanguageRussian"},
                                                                   {"de_DE", "LanguageGerman"},
                                                                   {"sw_SW", "LanguageSwedish"},
                                                                   {"tr_TR", "LanguageTurkish"},
                                                                   {"jp_JP", "LanguageJapanese"},
                                                                   {"kr_KR", "LanguageKorean"}}};

}  // namespace Localization
