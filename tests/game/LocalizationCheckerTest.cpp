#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Localization/LanguageChecker.h"
#include "support/JsonCorpus.h"
#include "support/TempFolder.h"

namespace {

using Localization::LanguageChecker;

struct CheckResult {
    int code;
    std::string output;
};

CheckResult RunChecker(const std::filesystem::path& dir) {
    std::ostringstream out;
    const int code = LanguageChecker::Check(dir, out);
    return {code, out.str()};
}

bool HasLineStartingWith(const std::string& output, const std::string& start) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(start)) return true;
    return false;
}

/// The shipped language files: the build's copy of the data folder, else the source one.
std::filesystem::path ShippedLanguages() {
    const std::filesystem::path built = std::filesystem::path(CV_TEST_DATA_DIR) / "Languages";
    if (std::filesystem::is_directory(built)) return built;
    return std::filesystem::path(__FILE__).parent_path() / "../../data/Languages";
}

TEST(LanguageCheckerTest, ShippedFilesAreAllPresentAndAgreeWithEnglish) {
    const std::filesystem::path dir = ShippedLanguages();
    for (const char* language : {"en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / (std::string(language) + ".json"))) << language;
    const CheckResult result = RunChecker(dir);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.output, "");
}

TEST(LanguageCheckerTest, EveryFileOfTheJsonTestSuiteIsReportedWithoutACrash) {
    CV_JSON_CORPUS_OR_SKIP(dir);
    const CheckResult result = RunChecker(dir);
    EXPECT_EQ(result.code, 1);
    // None of them is a language file, and en_US.json is not among them.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(HasLineStartingWith(result.output, entry.path().filename().string() + ": ")) << entry.path();
    }
    EXPECT_NE(result.output.find("en_US.json: missing"), std::string::npos);
}

/// A folder with a fixed en_US.json and a de_DE.json written per case.
class LanguageFolderCheckTest : public ::testing::Test {
protected:
    LanguageFolderCheckTest() {
        Write("en_US.json", R"({"items": [
            {"key": "A", "value": "a"},
            {"key": "Template", "value": "Days: {0}, upgrade {1}"},
            {"key": "B", "value": "b"}]})");
    }
    void Write(const std::string& name, const std::string& text) { cv::test::WriteBytes(folder.Path() / name, text); }

    cv::test::TempFolder folder;
};

TEST_F(LanguageFolderCheckTest, AGoodTranslationPasses) {
    Write("de_DE.json", R"({"items": [
        {"key": "A", "value": "A"}, {"key": "Template", "value": "{1} nach {0} Tagen"}, {"key": "B", "value": "B"}]})");
    const CheckResult result = RunChecker(folder.Path());
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.output, "");
}

struct ProblemCase {
    const char* what;
    const char* file;
    const char* line;  // the start of one of the output lines
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.what; }

class LanguageProblemTest : public LanguageFolderCheckTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(LanguageProblemTest, IsReportedWithFileAndItem) {
    Write("de_DE.json", GetParam().file);
    const CheckResult result = RunChecker(folder.Path());
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(HasLineStartingWith(result.output, GetParam().line)) << result.output;
}

constexpr const char* kGoodRest = R"({"key": "Template", "value": "{0} {1}"}, {"key": "B", "value": "b"})";

INSTANTIATE_TEST_SUITE_P(
    EachKind, LanguageProblemTest,
    ::testing::Values(
        ProblemCase{"NotJson", R"({"items": [)", "de_DE.json: not valid JSON: [json.exception.parse_error.101]"},
        ProblemCase{"NotAnObject", "[]", "de_DE.json: not a language file: the top level is not an object"},
        ProblemCase{"NoItems", R"({"item": []})", "de_DE.json: not a language file: no \"items\" array"},
        ProblemCase{"NoKey", R"({"items": [{"key": "A"}, {"value": "x"}, {"key": 3}]})", "de_DE.json: items[1]: no \"key\""},
        ProblemCase{"KeyNotString", R"({"items": [{"key": "A"}, {"value": "x"}, {"key": 3}]})",
                    "de_DE.json: items[2]: \"key\" is not a string"},
        ProblemCase{"Duplicate",
                    R"({"items": [{"key": "A"}, {"key": "Template", "value": "{0}{1}"}, {"key": "A"}, {"key": "B"}]})",
                    "de_DE.json: items[2]: duplicate key \"A\""},
        ProblemCase{"MissingAgainstEnglish", R"({"items": [{"key": "A"}, {"key": "Template", "value": "{0}{1}"}]})",
                    "de_DE.json: missing key \"B\" (en_US.json items[2])"},
        ProblemCase{"ExtraAgainstEnglish",
                    R"({"items": [{"key": "A"}, {"key": "Template", "value": "{0}{1}"}, {"key": "B"}, {"key": "b"}]})",
                    "de_DE.json: items[3]: key \"b\" is not in en_US.json"},
        ProblemCase{"PlaceholderLost", R"({"items": [{"key": "A"}, {"key": "Template", "value": "{0} only"}, {"key": "B"}]})",
                    "de_DE.json: items[1]: \"Template\" lacks {1}"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LanguageFolderCheckTest, EveryProblemOfAFileGetsItsOwnLine) {
    Write("de_DE.json", std::string(R"({"items": [{"value": "x"}, {"key": 1}, )") + kGoodRest + "]}");
    const CheckResult result = RunChecker(folder.Path());
    EXPECT_NE(result.output.find("de_DE.json: items[0]: no \"key\"\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("de_DE.json: items[1]: \"key\" is not a string\n"), std::string::npos) << result.output;
}

TEST_F(LanguageFolderCheckTest, ABrokenEnglishFileMeansNothingIsCompared) {
    Write("en_US.json", "{");
    Write("de_DE.json", R"({"items": []})");
    const CheckResult result = RunChecker(folder.Path());
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.output.find("en_US.json: not valid JSON"), std::string::npos);
    EXPECT_NE(result.output.find("en_US.json: missing or not loadable, so no key was compared"), std::string::npos);
}

TEST(LanguageCheckerTest, AMissingFolderIsAProblem) {
    EXPECT_EQ(RunChecker("/nonexistent/Languages").code, 1);
}

}  // namespace
