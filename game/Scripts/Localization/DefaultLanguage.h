#pragma once
#include <string>
#include <string_view>

namespace Localization {

/// The language chosen on first launch from the device's language.
class DefaultLanguage {
public:
    static constexpr std::string_view Fallback = "en_US";

    /// The language name for the device's language given by its English name ("Ukrainian" ->
    /// "ru_RU"); Fallback for every language without a file of its own.
    static std::string ForSystemLanguage(std::string_view englishName);
};

}  // namespace Localization
