#pragma once
#include <string>
#include <string_view>

namespace Localization {

/// How a language writes the numbers the game prints itself: its decimal mark and where the percent
/// sign goes ("50%", "50 %" with a no-break space, "%50"), as the language files write them.
class NumberFormat {
public:
    /// The form of the language name ("de_DE"); a name it does not know writes as English does.
    static NumberFormat Of(std::string_view language);
    /// The form of the current language, or English's in a scene without a language service.
    static NumberFormat Current();

    /// A whole percentage.
    std::string Percent(int value) const;
    /// The shortest text that reads back as the value, with the language's decimal mark; whole
    /// values without one, a minus sign when negative.
    std::string Decimal(float value) const;

private:
    enum class PercentSign { After, AfterSpace, Before };
    constexpr NumberFormat(char decimalMark, PercentSign percent) : decimalMark_(decimalMark), percent_(percent) {}

    char decimalMark_;
    PercentSign percent_;
};

}  // namespace Localization
