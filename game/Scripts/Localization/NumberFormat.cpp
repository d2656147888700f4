/*
 * Picks a decimal mark and percent placement from a fixed table by exact language name, then
 * applies them to plain digits. Current passes the service's language to Of, which returns a copy,
 * so a format kept across a language switch still writes the old form.
 */
#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "LocalizationManager.h"

namespace Localization {

namespace {
constexpr const char* NoBreakSpace = "\u00a0";
}  // namespace

NumberFormat NumberFormat::Of(std::string_view language) {
    struct Entry {
        std::string_view language;
        NumberFormat format;
    };
    static constexpr std::array<Entry, 7> Table{{{"en_US", {'.', PercentSign::After}},
                                                 {"ru_RU", {',', PercentSign::After}},
                                                 {"de_DE", {',', PercentSign::AfterSpace}},
                                                 {"sw_SW", {',', PercentSign::AfterSpace}},
                                                 {"tr_TR", {',', PercentSign::Before}},
                                                 {"jp_JP", {'.', PercentSign::After}},
                                                 {"kr_KR", {'.', PercentSign::After}}}};
    for (const Entry& e : Table)
        if (e.language == language) return e.format;
    // The fallback is the first row, so en_US has to stay at the top of the table.
    return Table[0].format;
}

NumberFormat NumberFormat::Current() {
    const LocalizationManager* service = LocalizationManager::Instance.Get();
    // Without a service the empty name matches no row and falls through to the first.
    return Of(service ? std::string_view(service->CurrentLanguage()) : std::string_view());
}

std::string NumberFormat::Percent(int value) const {
    const std::string digits = std::to_string(value);
    switch (percent_) {
        case PercentSign::After: return digits + "%";
        case PercentSign::AfterSpace: return digits + NoBreakSpace + "%";
        // The sign goes before any minus: -5 gives "%-5".
        case PercentSign::Before: return "%" + digits;
    }
    return digits;
}

std::string NumberFormat::Decimal(float value) const {
    // Fixed notation of a float has at most 39 digits before the point, and tiny values need about
    // 50 characters, so 64 is enough.
    char digits[64];
    // Adding 0 turns a negative zero into a plain one.
    const auto end = std::to_chars(digits, digits + sizeof digits, value + 0.0f, std::chars_format::fixed).ptr;
    std::string text(digits, end);
    // to_chars ignores the locale and writes '.', so 1234.5 becomes "1234,5" for de_DE, without
    // digit grouping.
    std::replace(text.begin(), text.end(), '.', decimalMark_);
    return text;
}

}  // namespace Localization
