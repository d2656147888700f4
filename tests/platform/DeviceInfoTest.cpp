/*
 * Checks the static helpers of DeviceInfo: naming a language from its code, choosing the system
 * language, and refusing URLs. The environment and the language override are process-wide state,
 * so the language test sets its own locale variables first and removes its override before it
 * ends.
 */
#include "platform/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "LogCapture.h"

namespace cv {
namespace {

TEST(DeviceInfoTest, LanguageCodesMapToEnglishNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"},    {"ru", "Russian"},   {"de", "German"},   {"sv", "Swedish"},  {"fi", "Finnish"},
        {"tr", "Turkish"},    {"ja", "Japanese"},  {"ko", "Korean"},   {"be", "Belarusian"},
        {"uk", "Ukrainian"},  {"RU", "Russian"},   {"Ja", "Japanese"}, {"af", "Afrikaans"}, {"vi", "Vietnamese"},
        {"xx", "Unknown"},    {"", "Unknown"},     {"rus", "Unknown"}, {"english", "Unknown"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(DeviceInfo::LanguageName(code), name) << code;
    }
}

// Clears the variables that outrank LANG, so that LANG alone decides. The "uk" of "uk_UA.UTF-8"
// then gives "Ukrainian".
TEST(DeviceInfoTest, SystemLanguageComesFromTheLocaleUnlessOverridden) {
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "uk_UA.UTF-8", 1);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "Ukrainian");

    DeviceInfo::OverrideSystemLanguage("Korean");
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "Korean");
    // Passing nullopt removes the override, and the locale's answer returns.
    DeviceInfo::OverrideSystemLanguage(std::nullopt);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "Ukrainian");
}

TEST(DeviceInfoTest, OnlyWebAddressesAreOpened) {
    test::LogCapture log;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "mailto:a@b.c",
                            "", "http://", "https:", "httpx://example.com", "https://a b.com",
                            "https://example.com/\n--flag", "/usr/bin/xterm"}) {
        SCOPED_TRACE(url);
        // Cleared for each URL, so the count of one below belongs to this URL alone.
        log.Clear();
        EXPECT_FALSE(DeviceInfo::OpenUrl(url));
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

}  // namespace
}  // namespace cv
