#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Improvements.h"
#include "Localization/LocalizationData.h"
#include "Localization/LocalizationManager.h"
#include "Localization/LocalizationTable.h"
#include "Localization/LocalizedTextOld.h"
#include "platform/DataFolder.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

// Every key the game asks for must be in en_US.json (the checker then holds every other file to
// en_US's keys). Two checks, as neither sees everything on its own:
// - the scenes, built for real: every label's key, however its builder made it up, and every lookup
//   made while the scenes start (the store's planet descriptions);
// - the sources: every lookup the code makes (also on paths a start does not reach, such as a banner
//   shown only later) and every key written into a label, when the key is a string literal or a
//   constant of literals in the same file. A lookup of any other key is a failure, so no lookup escapes
//   both checks unnoticed.

namespace {

namespace fs = std::filesystem;
using Localization::LocalizationTable;

fs::path SourceRoot() { return fs::path(CV_SOURCE_TESTDATA_DIR).parent_path().parent_path(); }

LocalizationTable English() {
    LocalizationTable table;
    const std::string text = cv::test::ReadBytes(SourceRoot() / "data/Languages/en_US.json");
    table.Refill(Localization::LocalizationData::FromJson(text).items);
    return table;
}

/// Where a key is asked for, for the failure message.
using KeyUses = std::map<std::string, std::set<std::string>>;

void ExpectAllInEnglish(const KeyUses& keys) {
    const LocalizationTable english = English();
    for (const auto& [key, uses] : keys)
        for (const std::string& use : uses)
            EXPECT_NE(english.Find(key), nullptr) << "\"" << key << "\" (" << use << ") is not in en_US.json";
}

/// The shipped data folder: the build's copy (with the generated sounds and fonts), else the source.
fs::path ShippedData() {
    const fs::path built = CV_TEST_DATA_DIR;
    return fs::is_directory(built / "Languages") ? built : SourceRoot() / "data";
}

class LocalizationKeysTest : public cv::test::GameTest {
protected:
    LocalizationKeysTest() : previousRoot_(cv::DataFolder::Root()) {
        cv::DataFolder::SetRoot(ShippedData());
        store.SetString(Localization::LocalizationManager::LanguageKey, "en_US");
        scenes::RegisterAll(engine);
    }
    ~LocalizationKeysTest() override { cv::DataFolder::SetRoot(previousRoot_); }

private:
    fs::path previousRoot_;
};

TEST_F(LocalizationKeysTest, EveryKeyOfTheBuiltScenesIsInEnglish) {
    KeyUses keys;
    for (const char* scene : {"Menu", "Game"}) {
        if (std::string(scene) == "Game") scenes::EnsureStore(engine);  // as a run started in Game has it
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        Step(3);
        // Inactive labels too: a panel shown later never reaches its first frame here.
        for (const auto& object : engine.Objects())
            if (object->IsAlive())
                for (const auto* label : object->GetComponents<Localization::LocalizedTextOld>())
                    keys[label->key].insert(std::string(scene) + " label " + object->Name());
    }
    ExpectAllInEnglish(keys);
    for (const std::string& line : errors)
        EXPECT_EQ(line.find("Localization text with key"), std::string::npos) << line;
}

/// A source file with its comments blanked out (string literals kept), so that commented-out code and
/// documentation do not count.
std::string CodeOf(const fs::path& file) {
    std::string text = cv::test::ReadBytes(file);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            for (++i; i < text.size() && text[i] != quote; ++i)
                if (text[i] == '\\') ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            for (; i < text.size() && text[i] != '\n'; ++i) text[i] = ' ';
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            for (; i < end; ++i)
                if (text[i] != '\n') text[i] = ' ';
            --i;
        }
    }
    return text;
}

std::vector<std::string> Literals(const std::string& code) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> found;
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) found.push_back((*it)[1]);
    return found;
}

/// The literals of a constant defined in the code: `NAME = "..."`, `NAME[] = {"...", ...}` or
/// `NAME{"...", ...}`; empty when there is no such definition.
std::vector<std::string> ConstantLiterals(const std::string& code, const std::string& name) {
    const std::regex definition("\\b" + name + R"re(\s*(?:\[[^\]]*\])?\s*(?:=\s*)?(\{[^}]*\}|"(?:[^"\\]|\\.)*"))re");
    std::smatch match;
    if (!std::regex_search(code, match, definition)) return {};
    return Literals(match[1]);
}

int LineOf(const std::string& code, std::size_t offset) {
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

TEST(LocalizationKeysSourceTest, EveryKeyTheCodeAsksForIsInEnglish) {
    // The label asks for its own key field, which the scene builders set: the scene check and the
    // label key scan below cover it.
    // A shop button asks for its improvement kind, one of Improvements::Kinds: checked below.
    const std::set<std::pair<std::string, std::string>> keysFromLabels = {
        {"Scripts/Localization/LocalizedTextOld.cpp", "key"}, {"Scripts/Boost.cpp", "boostType"}};
    static const std::regex lookup(R"((?:\.|->)\s*GetLocalizedValue\s*\()");
    static const std::regex labelKey(R"re((?:\.|->)\s*key\s*=\s*"((?:[^"\\]|\\.)*)")re");
    static const std::regex constant(R"(^([A-Za-z_]\w*)\s*(?:\[.*\])?$)");

    const fs::path game = SourceRoot() / "game";
    KeyUses keys;
    int lookups = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string code = CodeOf(entry.path());
        const std::string file = fs::relative(entry.path(), game).generic_string();
        for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it) {
            // The argument: up to the parenthesis that closes the call.
            const std::size_t start = static_cast<std::size_t>(it->position() + it->length());
            std::size_t close = start;
            for (int depth = 1; close < code.size() && depth > 0; ++close) depth += code[close] == '(' ? 1 : code[close] == ')' ? -1 : 0;
            const std::string argument = std::regex_replace(code.substr(start, close - 1 - start), std::regex(R"(^\s+|\s+$)"), "");
            const std::string where = file + ":" + std::to_string(LineOf(code, start));
            ++lookups;
            if (keysFromLabels.contains({file, argument})) continue;
            std::vector<std::string> asked = Literals(argument);
            std::smatch name;
            if (asked.empty() && std::regex_match(argument, name, constant)) asked = ConstantLiterals(code, name[1]);
            if (asked.empty()) {
                ADD_FAILURE() << where << ": cannot tell which key GetLocalizedValue(" << argument
                              << ") asks for; name it with a string literal or a constant of literals in the same file";
                continue;
            }
            for (const std::string& key : asked) keys[key].insert(where);
        }
        for (std::sregex_iterator it(code.begin(), code.end(), labelKey), end; it != end; ++it)
            keys[(*it)[1]].insert(file + ":" + std::to_string(LineOf(code, static_cast<std::size_t>(it->position()))));
    }
    EXPECT_GT(lookups, 0) << "the scan found no lookup at all in " << game;
    for (std::string_view kind : Improvements::Kinds) keys[std::string(kind)].insert("Improvements::Kinds");
    ExpectAllInEnglish(keys);
}

}  // namespace
