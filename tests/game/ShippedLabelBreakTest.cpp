#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Localization/LocalizationData.h"
#include "Localization/LocalizationTable.h"
#include "platform/RegularFile.h"
#include "support/ShippedData.h"
#include "ui/LineBreaker.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/UiTest.h"
#include "ui/Utf8.h"

namespace cv {
namespace {

/// Each place where a drawn line starts inside a word, shown as the text around it with a '|'.
std::vector<std::string> CutWords(const std::string& markup, const std::vector<std::string>& lines) {
    std::u32string plain;
    for (const TextRun& run : RichText::Parse(markup, Color::White())) plain += run.text;
    const std::vector<bool> breaks = LineBreaker::BreaksBefore(plain);
    std::vector<std::string> cuts;
    std::size_t at = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::u32string line = utf8::Decode(lines[k]);
        while (k > 0 && at < plain.size() && LineBreaker::IsBreakingSpace(plain[at])) ++at;
        if (plain.compare(at, line.size(), line) != 0) {
            cuts.push_back("line " + std::to_string(k) + " is not the text's: " + lines[k]);
            break;
        }
        // Korean breaks only at spaces, whatever the rules say otherwise.
        const auto syllable = [&](std::size_t i) { return plain[i] >= 0xAC00 && plain[i] <= 0xD7A3; };
        const bool koreanCut = k > 0 && at < plain.size() && !LineBreaker::IsBreakingSpace(plain[at - 1]) &&
                               (syllable(at - 1) || syllable(at));
        if (k > 0 && (!breaks[at] || koreanCut)) {
            const std::size_t from = at >= 6 ? at - 6 : 0;
            cuts.push_back(utf8::Encode(plain.substr(from, at - from)) + "|" + utf8::Encode(plain.substr(at, 6)));
        }
        at += line.size();
    }
    return cuts;
}

TEST(CutWordsTest, FindsALineThatStartsInsideAWord) {
    EXPECT_EQ(CutWords("Перезарядка", {"Перезарядк", "а"}), std::vector<std::string>{"зарядк|а"});
    EXPECT_TRUE(CutWords("<color=red>Reload</color>: 1 gold", {"Reload: 1", "gold"}).empty());
    EXPECT_EQ(CutWords("얻습니다", {"얻습니", "다"}), std::vector<std::string>{"얻습니|다"});
}

/// A shipped text in a box of the game's, in reference pixels.
struct LabelCase {
    const char* language;
    const char* key;
    Vec2 box;
    float fontSize;
    bool wrap;
    bool bold;
    bool oneWord = false;  // a label of one word, which no language lets break
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.language << " " << c.key; }

class ShippedLabelBreakTest : public test::UiTest, public ::testing::WithParamInterface<LabelCase> {
protected:
    /// The text under the key in the shipped file of the language, or nullopt when there is none.
    static std::optional<std::string> Shipped(const char* language, const char* key) {
        const std::filesystem::path path = test::ShippedData() / "Languages" / (std::string(language) + ".json");
        const RegularFile::ReadResult read = RegularFile::Read(path, DataFolder::kMaxFileBytes);
        if (read.status != RegularFile::Status::Ok) return std::nullopt;
        for (const Localization::LocalizationItem& item : Localization::LocalizationData::FromJson(read.text).items)
            if (item.key == key) return item.value;
        return std::nullopt;
    }
};

// The labels seen cut inside a word on a phone: each keeps its words whole on the smallest screen
// and the reference one, shrinking as it must, and stays inside its box.
TEST_P(ShippedLabelBreakTest, KeepsItsWordsWholeAndStaysInItsBox) {
    if (!std::filesystem::is_directory(DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << DataFolder::Root();
    const LabelCase& c = GetParam();
    const std::optional<std::string> value = Shipped(c.language, c.key);
    ASSERT_TRUE(value) << c.key << " in " << c.language;
    Text& text = Element("label", {0, 0}, c.box).AddComponent<Text>();
    text.SetText(*value);
    text.SetFontSize(c.fontSize);
    text.SetWrap(c.wrap);
    if (c.bold) text.SetFont(FontAsset::DejaVuSansBold());
    if (std::string(c.language) == "jp_JP" || std::string(c.language) == "kr_KR")
        text.SetFont(c.bold ? FontAsset::NotoSansCJKBold() : FontAsset::NotoSansCJK());
    for (const Vec2 screen : {Vec2{800.0f, 480.0f}, Vec2{1920.0f, 1080.0f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.y)) + "p");
        SetScreen(screen);
        Draw();
        const Text::Drawn& drawn = text.LastDrawn();
        EXPECT_EQ(CutWords(*value, drawn.lines), std::vector<std::string>{}) << *value;
        const float scale = screen.y / 1080.0f;
        EXPECT_LE(renderer.quads.back().Bounds().w, c.box.x * scale + 1.0f) << *value;
        if (!c.wrap || c.oneWord) {
            EXPECT_EQ(drawn.lines.size(), 1u) << "one word, one line";
        }
    }
}

// Boxes and sizes as the scenes build them.
INSTANTIATE_TEST_SUITE_P(
    AsSeen, ShippedLabelBreakTest,
    ::testing::Values(LabelCase{"ru_RU", "ShopRowGunReload", {206, 112}, 30, true, true, true},
                      LabelCase{"jp_JP", "ShopRowSpeed", {206, 112}, 30, true, true, true},
                      LabelCase{"ru_RU", "ShopRowSpeed", {206, 112}, 30, true, true, true},
                      LabelCase{"de_DE", "ShopRowGunRotate", {206, 112}, 30, true, true, true},
                      LabelCase{"ru_RU", "LandingLand", {296, 130}, 55, false, true},
                      LabelCase{"ru_RU", "LandingInventoryTab", {312, 110}, 46, false, true},
                      LabelCase{"kr_KR", "AmmoRefillGold", {330, 96}, 24, false, true},
                      LabelCase{"kr_KR", "U3", {1120, 300}, 34, true, false},
                      LabelCase{"kr_KR", "Sayen", {396, 220}, 21, true, false},
                      LabelCase{"kr_KR", "shelterHP", {400, 420}, 32, true, false},
                      LabelCase{"jp_JP", "U3", {1120, 300}, 34, true, false},
                      LabelCase{"jp_JP", "Sayen", {396, 220}, 21, true, false}),
    [](const auto& info) { return std::string(info.param.language) + "_" + info.param.key; });

}  // namespace
}  // namespace cv
