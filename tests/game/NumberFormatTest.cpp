#include <gtest/gtest.h>

#include <string>

#include "Localization/NumberFormat.h"

namespace {

using Localization::NumberFormat;

constexpr const char* Nbsp = "\u00a0";

struct NumberCase {
    const char* language;
    std::string percent;  // of 50
    std::string decimal;  // of 0.5
};

// As the language files write them: Turkish puts the sign first, German and Swedish set it apart
// by a no-break space, and the decimal mark is a comma in Russian, German, Swedish and Turkish. A
// name the table does not know writes as English does.
TEST(NumberFormatTest, PercentagesAndDecimalsFollowTheLanguage) {
    const NumberCase cases[] = {{"en_US", "50%", "0.5"},
                                {"ru_RU", "50%", "0,5"},
                                {"de_DE", std::string("50") + Nbsp + "%", "0,5"},
                                {"sw_SW", std::string("50") + Nbsp + "%", "0,5"},
                                {"tr_TR", "%50", "0,5"},
                                {"jp_JP", "50%", "0.5"},
                                {"kr_KR", "50%", "0.5"},
                                {"fr_FR", "50%", "0.5"},
                                {"", "50%", "0.5"}};
    for (const NumberCase& c : cases) {
        const NumberFormat format = NumberFormat::Of(c.language);
        EXPECT_EQ(format.Percent(50), c.percent) << c.language;
        EXPECT_EQ(format.Decimal(0.5f), c.decimal) << c.language;
    }
}

// The shortest text that reads back, whole values without a mark, no negative zero.
TEST(NumberFormatTest, DecimalsAreWrittenInTheirShortestExactForm) {
    const NumberFormat german = NumberFormat::Of("de_DE");
    EXPECT_EQ(german.Decimal(100.0f), "100");
    EXPECT_EQ(german.Decimal(-2.25f), "-2,25");
    EXPECT_EQ(german.Decimal(-0.0f), "0");
    EXPECT_EQ(german.Decimal(0.1f), "0,1");
    EXPECT_EQ(NumberFormat::Of("tr_TR").Percent(0), "%0");
}

}  // namespace
