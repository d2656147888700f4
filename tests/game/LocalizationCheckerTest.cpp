/*
 * Runs the language checker over whole folders and compares its return code and its output text.
 * The folders are the shipped languages, the repository's damaged documents and a temporary folder
 * filled per case, and they all go through RunChecker, which collects the output in a string. Code
 * 0 means there was nothing worse than a warning, code 1 that at least one problem was found.
 * Findings start with the file name and a colon, so the helpers can work line by line. The
 * expected texts are exact, so rewording a message in the checker means changing it here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Localization/LanguageChecker.h"
#include "platform/DataFolder.h"
#include "platform/FolderSource.h"
#include "ui/FontLibrary.h"
#include "support/HostileFiles.h"
#include "support/JsonCorpus.h"
#include "support/TempFolder.h"

namespace {

using Localization::LanguageChecker;

// What one run gave: code is 0 when there were warnings at most and 1 when there was a problem,
// and output holds the findings, one to a line.
struct CheckResult {
    int code;
    std::string output;
};

CheckResult RunChecker(const std::filesystem::path& dir, const LanguageChecker::Expectations& expect) {
    std::ostringstream out;
    const int code = LanguageChecker::Check(cv::FolderSource(dir), "", out, expect);
    return {code, out.str()};
}

/// The game's expectations, its fonts read from the build's data folder by a library of the test's own.
class GameFonts {
public:
    // The data folder's root is shared by the whole process, so the old one is saved before the
    // test's own is set. Tests keep this object alive while they use the expectations, which are
    // built from its library and root.
    GameFonts() : previousRoot_(cv::DataFolder::Root()) { cv::DataFolder::SetRoot(CV_TEST_DATA_DIR); }
    ~GameFonts() {
        // The library is emptied while the root it was used with is still set; only then does the
        // old root come back for the tests that follow.
        library_.Clear();
        cv::DataFolder::SetRoot(previousRoot_);
    }
    LanguageChecker::Expectations Expect() { return LanguageChecker::Game(library_); }

private:
    std::filesystem::path previousRoot_;
    cv::FontLibrary library_;
};

// Counts the lines that lack the warning mark, so empty output gives 0 and a file with two
// problems and one warning gives 2. A message that spans several lines would count once for each
// of them.
int ProblemLines(const std::string& output) {
    std::istringstream lines(output);
    int problems = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.find(": warning: ") == std::string::npos) ++problems;
    return problems;
}
bool AllLinesAreWarnings(const std::string& output) { return ProblemLines(output) == 0; }

// Matches only at the start of a line, so a file name quoted inside another file's message does
// not count. The end of the line is left open, which lets a test leave out details such as the
// parser's own wording.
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
    // This path is built from the place of this source at compile time, so it needs the source
    // tree to be still there.
    return std::filesystem::path(__FILE__).parent_path() / "../../data/Languages";
}

// Warnings only: the names and marks that every language writes the same.
TEST(LanguageCheckerTest, ShippedFilesAreAllPresentAndAgreeWithEnglish) {
    const std::filesystem::path dir = ShippedLanguages();
    for (const char* language : {"en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / (std::string(language) + ".json"))) << language;
    GameFonts fonts;
    const LanguageChecker::Expectations expect = fonts.Expect();
    // Matches the seven names in the loop above; offering another language in the settings means
    // changing both.
    EXPECT_EQ(expect.offered.size(), 7u);
    const CheckResult result = RunChecker(dir, expect);
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(AllLinesAreWarnings(result.output)) << result.output;
    // One warning known to be in the files proves that the texts really were compared with
    // English, which code 0 alone would not. The number is the item's position in de_DE.json, so
    // moving entries there changes this line.
    EXPECT_NE(result.output.find("de_DE.json: warning: items[39]: \"SettingsVSync\" is the same as in en_US.json"),
              std::string::npos)
        << result.output;
}

/// The repository's own broken language documents, beside an en_US.json that is sound.
std::filesystem::path BrokenLanguages() { return std::filesystem::path(CV_SOURCE_TESTDATA_DIR) / "broken-languages"; }

// The table holds the start of each expected line without the file name, which the loop below puts
// in front. Parser messages are mostly cut short after "not valid JSON: ", so their details are
// not fixed here. A new document in the folder needs a row, or a name starting with "ok-".
TEST(LanguageCheckerTest, EveryBrokenDocumentOfTheRepositoryGetsItsLine) {
    // Files named "ok-..." are sound (a byte-order mark is allowed) and get no line.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"deep-nesting.json", {"items[0]: not an object"}},
        {"directory.json", {"is not a regular file, so it was not read"}},
        {"duplicate-key.json", {"items[3]: duplicate key \"Title\""}},
        {"empty-value.json", {"items[2]: \"Hint\" has an empty value"}},
        {"empty.json", {"not valid JSON: "}},
        {"huge-number.json", {"not valid JSON: [json.exception.out_of_range.406] number overflow"}},
        {"invalid-utf8.json", {"not valid JSON: "}},
        {"items-not-a-list.json", {"not a language file: no \"items\" array"}},
        {"missing-key.json", {"missing key \"Hint\" (en_US.json items[2])"}},
        {"not-an-object.json", {"not a language file: the top level is not an object"}},
        {"other-placeholder.json",
         {"items[1]: \"Banner\" lacks {1}", "items[1]: \"Banner\" has {2}, which the en_US.json text lacks"}},
        {"truncated.json", {"not valid JSON: "}},
        {"unclosed-colour.json", {"items[1]: \"Banner\": <color=#ffc94a> is never closed"}},
        {"utf16.json", {"not valid JSON: "}},
        {"wrong-types.json",
         {"items[0]: \"key\" is not a string", "items[1]: \"value\" is not a string", "items[2]: \"value\" is not a string"}},
        {"spaces-only.json", {"items[2]: \"Hint\" has a value of spaces only"}},
        {"misspelt-tags.json",
         {"items[0]: \"Title\": <COLOR=red> is shown as written: tags are spelled <color=...> and </color>",
          "items[2]: \"Hint\": <colour=#ffc94a> is shown as written"}},
        {"other-tag.json", {"items[0]: \"Title\": <b> is shown as written: the only tag is <color=...>...</color>"}},
        {"stray-braces.json",
         {"items[2]: \"Hint\": stray \"{sie}\" (only {0}, {1}, ... are filled in)", "items[2]: \"Hint\": stray \"}\""}},
        {"control-character.json",
         {"items[2]: \"Hint\" has the control character U+0009 at character 9",
          "items[2]: \"Hint\" has the control character U+0007 at character 22"}},
        {"undrawn-script.json",
         {"items[2]: \"Hint\" has characters no font of the game draws (they show as boxes): U+0E19 \"\u0E19\""}},
        {"same-as-english.json", {"warning: items[0]: \"Title\" is the same as in en_US.json"}},
        {"unknown-colour.json", {"items[2]: \"Hint\": unknown colour in <color=ember>"}},
        {"broken-item-and-more.json",
         {"items[0]: \"value\" is not a string", "items[1]: \"Banner\": <colour=red> is shown as written",
          "items[2]: \"Hint\" has a value of spaces only"}},
        {"ru_ru.json", {"the settings offer ru_RU, which loads ru_RU.json: the name differs in letter case"}},
    };
    GameFonts fonts;
    LanguageChecker::Expectations expect = fonts.Expect();
    // Without fonts there is no function to ask whether a character can be drawn, and
    // undrawn-script.json could not get its line.
    if (!expect.drawable) GTEST_SKIP() << "no fonts in " << CV_TEST_DATA_DIR;
    // Three languages are enough to bring out both naming problems: de_DE has no file at all, and
    // ru_RU has only ru_ru.json, whose name differs in letter case.
    expect.offered = {"en_US", "ru_RU", "de_DE"};
    const CheckResult result = RunChecker(BrokenLanguages(), expect);
    EXPECT_TRUE(HasLineStartingWith(result.output, "de_DE.json: missing, but the settings offer de_DE")) << result.output;
    EXPECT_EQ(result.code, 1);
    for (const auto& entry : std::filesystem::directory_iterator(BrokenLanguages())) {
        const std::string name = entry.path().filename().string();
        // Sound files may not get a warning either, since any line starting with their name fails
        // the test.
        if (name == "en_US.json" || name.starts_with("ok-")) {
            EXPECT_FALSE(HasLineStartingWith(result.output, name + ": ")) << result.output;
            continue;
        }
        const auto lines = expected.find(name);
        // Stops the test here, because the loop below would otherwise read through the end
        // iterator.
        ASSERT_NE(lines, expected.end()) << name << " has no expected line in this table";
        // Each listed line must appear, but further lines for the same file are allowed.
        for (const std::string& line : lines->second)
            EXPECT_TRUE(HasLineStartingWith(result.output, name + ": " + line)) << name << "\n" << result.output;
    }
}

/// A folder of damaged JSON documents, none of them a sound language file and no en_US.json among
/// them: the checker names each one and misses the English file.
void ExpectEveryFileReported(const std::filesystem::path& dir) {
    // With empty expectations no language is offered and no font is asked, so what is reported
    // comes from the documents themselves and from the absent English file.
    const CheckResult result = RunChecker(dir, {});
    EXPECT_EQ(result.code, 1);
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Files with another ending are not language files, so no line is expected for them.
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(HasLineStartingWith(result.output, entry.path().filename().string() + ": ")) << entry.path();
    }
    EXPECT_NE(result.output.find("en_US.json: missing"), std::string::npos);
}

TEST(LanguageCheckerTest, EveryDamagedDocumentOfTheRepositoryIsReportedWithoutACrash) {
    ExpectEveryFileReported(std::filesystem::path(CV_SOURCE_TESTDATA_DIR) / "damaged-json");
}

TEST(LanguageCheckerTest, EveryFileOfTheJsonTestSuiteIsReportedWithoutACrash) {
    // Gives dir the folder of the test suite, or skips the test when it is not to be had.
    CV_JSON_CORPUS_OR_SKIP(dir);
    ExpectEveryFileReported(dir);
}

/// A folder with a fixed en_US.json and a de_DE.json written per case.
class LanguageFolderCheckTest : public ::testing::Test {
protected:
    // The order matters: tests and expected lines name these as items[0], items[1] and items[2].
    // Template is the one text with placeholders, {0} and {1}, so a translation must have both.
    // Each test gets a new folder, and a test may write en_US.json again to replace this one.
    LanguageFolderCheckTest() {
        Write("en_US.json", R"({"items": [
            {"key": "A", "value": "a"},
            {"key": "Template", "value": "Days: {0}, upgrade {1}"},
            {"key": "B", "value": "b"}]})");
    }
    void Write(const std::string& name, const std::string& text) { cv::test::WriteBytes(folder.Path() / name, text); }
    CheckResult Run() const { return RunChecker(folder.Path(), expect); }

    cv::test::TempFolder folder;
    // Fonts that draw everything but Thai.
    LanguageChecker::Expectations expect{{"en_US", "de_DE"}, [](char32_t cp) { return cp < 0x0E00 || cp > 0x0E7F; }};
};

// Each odd thing here is allowed: a quoted colour name, a colour inside another, a lone "<" that
// starts no tag, and placeholders in another order. "B" differs from the English "b" in letter
// case, which is enough to avoid the same-as-English warning, so the output is empty.
TEST_F(LanguageFolderCheckTest, AGoodTranslationPasses) {
    Write("de_DE.json", R"({"items": [
        {"key": "A", "value": "<color=\"red\">A <color=#ffc94a>a</color> a < b</color>"},
        {"key": "Template", "value": "{1} nach {0} Tagen"}, {"key": "B", "value": "B"}]})");
    const CheckResult result = Run();
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.output, "");
}

struct ProblemCase {
    const char* what;
    // The text written to de_DE.json, not a file name.
    const char* file;
    const char* line;  // the start of one of the output lines
};

// GoogleTest finds this by argument type and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.what; }

class LanguageProblemTest : public LanguageFolderCheckTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(LanguageProblemTest, IsReportedWithFileAndItem) {
    Write("de_DE.json", GetParam().file);
    const CheckResult result = Run();
    EXPECT_EQ(result.code, 1);
    // The line break put before both texts ties the match to the start of a line, the first one
    // included. The raw output is searched, rather than line by line, because an expected text may
    // end in a line break to fix the end of its line, as the one of NoGlyph does.
    EXPECT_NE(("\n" + result.output).find("\n" + std::string(GetParam().line)), std::string::npos) << result.output;
}

// The two items that follow the one under test. With them a file lacks no key and no placeholder,
// so the first item alone decides which problems are found.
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
                    "de_DE.json: items[1]: \"Template\" lacks {1}"},
        ProblemCase{"PlaceholderOfAnotherNumber",
                    R"({"items": [{"key": "A"}, {"key": "Template", "value": "{0} {2}"}, {"key": "B"}]})",
                    "de_DE.json: items[1]: \"Template\" has {2}, which the en_US.json text lacks"},
        ProblemCase{"PlaceholderWhereEnglishHasNone",
                    R"({"items": [{"key": "A", "value": "{0}"}, {"key": "Template", "value": "{0} {1}"}, {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\" has {0}, which the en_US.json text lacks"},
        ProblemCase{"EmptyValue", R"({"items": [{"key": "A", "value": "a"}, {"key": "Template", "value": "{0} {1}"},
                                              {"key": "B", "value": ""}]})",
                    "de_DE.json: items[2]: \"B\" has an empty value"},
        ProblemCase{"ColourNeverClosed",
                    R"({"items": [{"key": "A", "value": "<color=#ffc94a>a"}, {"key": "Template", "value": "{0} {1}"},
                                  {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\": <color=#ffc94a> is never closed"},
        ProblemCase{"ColourClosedWithoutOpening",
                    R"({"items": [{"key": "A", "value": "a</color>"}, {"key": "Template", "value": "{0} {1}"},
                                  {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\": </color> without an opening tag"},
        ProblemCase{"UnknownColour",
                    R"({"items": [{"key": "A", "value": "<color=ember>a</color>"}, {"key": "Template", "value": "{0} {1}"},
                                  {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\": unknown colour in <color=ember>"},
        ProblemCase{"SpacesOnly", R"({"items": [{"key": "A", "value": " \u3000\u00a0"}, {"key": "Template", "value": "{0} {1}"},
                                              {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\" has a value of spaces only"},
        ProblemCase{"TagInCapitals",
                    R"({"items": [{"key": "A", "value": "<COLOR=red>a</COLOR>"}, {"key": "Template", "value": "{0} {1}"},
                                  {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\": <COLOR=red> is shown as written: tags are spelled <color=...> and </color>"},
        ProblemCase{"ClosingTagSpeltColour",
                    R"({"items": [{"key": "A", "value": "<color=red>a</colour>"}, {"key": "Template", "value": "{0} {1}"},
                                  {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\": </colour> is shown as written: tags are spelled <color=...> and </color>"},
        ProblemCase{"AnotherTag",
                    R"({"items": [{"key": "A", "value": "<i>a</i>"}, {"key": "Template", "value": "{0} {1}"}, {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\": <i> is shown as written: the only tag is <color=...>...</color>"},
        ProblemCase{"StrayBraces",
                    R"({"items": [{"key": "A", "value": "{name} a"}, {"key": "Template", "value": "{0} {1}"}, {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\": stray \"{name}\" (only {0}, {1}, ... are filled in)"},
        ProblemCase{"LoneBrace",
                    R"({"items": [{"key": "A", "value": "a"}, {"key": "Template", "value": "{0} {1} }"}, {"key": "B"}]})",
                    "de_DE.json: items[1]: \"Template\": stray \"}\" (only {0}, {1}, ... are filled in)"},
        ProblemCase{"ControlCharacter",
                    R"({"items": [{"key": "A", "value": "a\u001b"}, {"key": "Template", "value": "{0} {1}"}, {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\" has the control character U+001B at character 1"},
        ProblemCase{"InvisibleFormatCharacter",
                    R"({"items": [{"key": "A", "value": "\ufeffa"}, {"key": "Template", "value": "{0} {1}"}, {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\" has the control character U+FEFF at character 0"},
        ProblemCase{"NoGlyph",
                    R"({"items": [{"key": "A", "value": "a \u0e01\u0e02 \u0e01"}, {"key": "Template", "value": "{0} {1}"},
                                  {"key": "B"}]})",
                    "de_DE.json: items[0]: \"A\" has characters no font of the game draws (they show as boxes): "
                    "U+0E01 \"\u0E01\", U+0E02 \"\u0E02\"\n"}),
    [](const auto& info) { return std::string(info.param.what); });

// Neither item has a key to be named by, so the lines give the position instead, and the first
// problem does not end the check of the file.
TEST_F(LanguageFolderCheckTest, EveryProblemOfAFileGetsItsOwnLine) {
    Write("de_DE.json", std::string(R"({"items": [{"value": "x"}, {"key": 1}, )") + kGoodRest + "]}");
    const CheckResult result = Run();
    EXPECT_NE(result.output.find("de_DE.json: items[0]: no \"key\"\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("de_DE.json: items[1]: \"key\" is not a string\n"), std::string::npos) << result.output;
}

// The game refuses the whole file for one broken item; the translator hears of everything else too.
TEST_F(LanguageFolderCheckTest, ABrokenItemHidesNoOtherProblemOfItsFile) {
    Write("de_DE.json", R"({"items": [{"key": "A", "value": 5}, {"key": "Template", "value": "{0}"}, {"key": "B", "value": ""}]})");
    const CheckResult result = Run();
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(HasLineStartingWith(result.output, "de_DE.json: items[0]: \"value\" is not a string")) << result.output;
    EXPECT_TRUE(HasLineStartingWith(result.output, "de_DE.json: items[1]: \"Template\" lacks {1}")) << result.output;
    EXPECT_TRUE(HasLineStartingWith(result.output, "de_DE.json: items[2]: \"B\" has an empty value")) << result.output;
    // An item whose value is unusable still counts as having its key, so the translator is not
    // also told that "A" is missing.
    EXPECT_EQ(result.output.find("missing key \"A\""), std::string::npos) << "its key is there: " << result.output;
}

TEST_F(LanguageFolderCheckTest, OneSlipInATagIsOneLine) {
    // Each value could easily draw two lines. An unknown colour still opens a tag, so its closing
    // tag is not reported as unopened; the capitals are wrong in both tags but reported once; and
    // the misspelt opening tag is not also called unclosed.
    for (const char* value : {"<color=ember>a</color>", "<COLOR=red>a</COLOR>", "<b>a</b>", "<colour=red>a"}) {
        SCOPED_TRACE(value);
        Write("de_DE.json", std::string(R"({"items": [{"key": "A", "value": ")") + value + "\"}, " + kGoodRest + "]}");
        const CheckResult result = Run();
        EXPECT_EQ(result.code, 1);
        // Only problems are counted, since the "b" in the rest of the file equals the English text
        // and may bring a warning of its own.
        EXPECT_EQ(ProblemLines(result.output), 1) << result.output;
    }
}

// Only A repeats the English text. The other two differ, so comparing the whole output also shows
// that they draw no warning.
TEST_F(LanguageFolderCheckTest, ATextTheSameAsInEnglishIsAWarningThatDoesNotFail) {
    Write("de_DE.json", R"({"items": [{"key": "A", "value": "a"}, {"key": "Template", "value": "{0} {1}"},
                                      {"key": "B", "value": "x20"}]})");
    const CheckResult result = Run();
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.output, "de_DE.json: warning: items[0]: \"A\" is the same as in en_US.json\n");
}

TEST_F(LanguageFolderCheckTest, ALanguageTheSettingsOfferNeedsItsFileUnderItsExactName) {
    Write("de_DE.json", R"({"items": [{"key": "A", "value": "A"}, {"key": "Template", "value": "{1} {0}"},
                                      {"key": "B", "value": "B"}]})");
    // The expectations belong to this test's own fixture object, so the added language does not
    // reach other tests.
    expect.offered.push_back("ru_RU");
    CheckResult result = Run();
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.output, "ru_RU.json: missing, but the settings offer ru_RU\n");
    // The content is sound, so the name is the only thing left to report. The line about letter
    // case takes the place of the one about a missing file; the two do not appear together.
    Write("ru_ru.json", R"({"items": [{"key": "A", "value": "А"}, {"key": "Template", "value": "{0} {1}"},
                                      {"key": "B", "value": "Б"}]})");
    result = Run();
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.output, "ru_ru.json: the settings offer ru_RU, which loads ru_RU.json: the name differs in letter case\n");
}

TEST_F(LanguageFolderCheckTest, ABrokenEnglishFileMeansNothingIsCompared) {
    Write("en_US.json", "{");
    // An empty list is a valid language file. Against a sound English file it would lack all three
    // keys, but here there is nothing to compare it with. The English file gets two lines: one for
    // what is wrong with it, one for what that means for the check.
    Write("de_DE.json", R"({"items": []})");
    const CheckResult result = Run();
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.output.find("en_US.json: not valid JSON"), std::string::npos);
    EXPECT_NE(result.output.find("en_US.json: missing or not loadable, so no key was compared"), std::string::npos);
}

// No de_DE.json is written although it is offered, so the output also has a line about that. The
// test therefore looks for the two English lines instead of comparing the whole output.
TEST_F(LanguageFolderCheckTest, TheEnglishFileItselfIsCheckedForEmptyTextsAndBrokenTags) {
    Write("en_US.json", R"({"items": [{"key": "A", "value": ""}, {"key": "B", "value": "<color=red>b"}]})");
    const CheckResult result = Run();
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(HasLineStartingWith(result.output, "en_US.json: items[0]: \"A\" has an empty value")) << result.output;
    EXPECT_TRUE(HasLineStartingWith(result.output, "en_US.json: items[1]: \"B\": <color=red> is never closed"))
        << result.output;
}

// The game reads language files through the data folder's reader; the checker reads them the same
// way, so a pipe under a language's name cannot hang it and a huge file is not read in.
TEST_F(LanguageFolderCheckTest, EveryHostileThingUnderALanguagesNameGetsOneLineAndIsNotRead) {
    for (const cv::test::Hostile kind : cv::test::AllHostile()) {
        SCOPED_TRACE(cv::test::HostileName(kind));
        // The size is one byte above the limit, the smallest file that is too large. Not every
        // system can make each kind, so a kind that cannot be made is logged and passed over
        // without failing the test.
        if (!cv::test::MakeHostile(folder.Path() / "de_DE.json", kind, cv::DataFolder::kMaxFileBytes + 1)) {
            GTEST_LOG_(INFO) << "cannot make a " << cv::test::HostileName(kind) << " here; case skipped";
            continue;
        }
        const CheckResult result = Run();
        EXPECT_EQ(result.code, 1);
        EXPECT_TRUE(HasLineStartingWith(result.output, std::string("de_DE.json: ") + cv::test::HostileProblem(kind)))
            << result.output;
        // A single line break in the output means that the thing is reported once, with no second
        // line about a missing file or broken JSON, and that the sound English file adds none.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

// A folder that cannot be found gives code 1 even when no language is expected, so a mistyped path
// does not pass as a folder with nothing to report.
TEST(LanguageCheckerTest, AMissingFolderIsAProblem) {
    EXPECT_EQ(RunChecker("/nonexistent/Languages", {}).code, 1);
}

}  // namespace
