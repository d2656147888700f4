/*
 * Checks where text may be split, both into lines and into graphemes, by comparing strings that
 * show each split as a bar. Each table row goes through Marked, which decodes the UTF-8, asks
 * LineBreaker for one flag per code point and writes the text back with the bars in it. The
 * comparison is exact, so a missing split fails a row just as an extra one does. No engine, font
 * or state between rows is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/LineBreaker.h"
#include "ui/Utf8.h"

namespace cv {
namespace {

/// The text with a '|' wherever a line may start.
std::string Marked(const std::string& utf8, bool graphemes = false) {
    const std::u32string text = utf8::Decode(utf8);
    // Both calls must give at least one flag per code point, since the loop below indexes the
    // flags by position in the decoded text, not by byte.
    const std::vector<bool> at = graphemes ? LineBreaker::GraphemeStarts(text) : LineBreaker::BreaksBefore(text);
    std::u32string marked;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The flag of the first code point is never looked at, so no row can pin down what it
        // holds. For "a   b" the one bar comes from index 4, the letter after the three spaces.
        if (i > 0 && at[i]) marked.push_back(U'|');
        marked.push_back(text[i]);
    }
    return utf8::Encode(marked);
}

// The expected string is the input plus bars and nothing else, so an input must not hold a bar of
// its own.
struct BreakCase {
    const char* why;
    const char* text;
    const char* marked;
};

TEST(LineBreakerTest, LinesBreakWhereTheLanguageAllows) {
    const BreakCase cases[] = {
        // Latin and Cyrillic: at spaces, after a hyphen between letters; a single word is whole.
        {"English words", "Reload: 1 gold", "Reload: |1 |gold"},
        {"a Russian word is one piece", "Перезарядка", "Перезарядка"},
        {"Russian words", "Высадиться на планету", "Высадиться |на |планету"},
        {"a German compound may end after its hyphen", "Landungs-Upgrade", "Landungs-|Upgrade"},
        {"a minus or range stays", "-1 x-20", "-1 |x-20"},
        {"several spaces are one opportunity", "a   b", "a   |b"},
        {"a no-break space holds a number to its unit", "+40\u00A0HP", "+40\u00A0HP"},
        {"a number and its percent sign", "50\u00A0% Chance", "50\u00A0% |Chance"},
        // Korean: only at spaces, never between syllables.
        {"Korean ending", "자원을 얻습니다", "자원을 |얻습니다"},
        {"Korean word", "불꽃처럼 타오르는", "불꽃처럼 |타오르는"},
        {"Korean particle", "내구도가 20 늘어납니다", "내구도가 |20 |늘어납니다"},
        {"a Korean particle stays on the Han name before it", "额外燃料를 얻습니다", "额|外|燃|料를 |얻습니다"},
        // Japanese and Chinese: between characters, but not before closing marks and small kana
        // nor after opening brackets.
        {"Japanese between characters", "地底の宝物", "地|底|の|宝|物"},
        {"a katakana word stays whole", "ジェットパックで飛ぶ", "ジェットパック|で|飛|ぶ"},
        {"stops and commas stay at the line's end", "掘る。撃つ、守る", "掘|る。|撃|つ、|守|る"},
        {"the long vowel mark and middle dot stay", "シェルター・ゴールド", "シェルター・|ゴールド"},
        {"brackets stay with what they enclose", "「砲台」（強化）", "「砲|台」|（強|化）"},
        {"small kana", "あっゃゅょ", "あっゃゅょ"},
        {"small katakana after hiragana", "はァィ", "はァィ"},
        {"exclamation and question marks", "来た！なぜ？", "来|た！|な|ぜ？"},
        {"a number keeps its counter", "0.1秒速く", "0.1秒|速|く"},
        {"a Latin word in Japanese", "HPが20増える", "HP|が20増|え|る"},
        {"Chinese names", "额外燃料 优质材料", "额|外|燃|料 |优|质|材|料"},
        {"a full-width space", "守る　撃つ", "守|る　|撃|つ"},
    };
    // A failed row prints its reason and the loop goes on, so one run reports every broken rule.
    for (const BreakCase& c : cases) EXPECT_EQ(Marked(c.text), c.marked) << c.why;
}

TEST(LineBreakerTest, GraphemesKeepTheirMarks) {
    const BreakCase cases[] = {
        {"letters", "Gold", "G|o|l|d"},
        {"a combining accent stays on its letter", "e\u0301a", "e\u0301|a"},
        {"a combining voiced mark stays on its kana", "か\u3099き", "か\u3099|き"},
        {"a variation selector stays", "\u2764\uFE0Fx", "\u2764\uFE0F|x"},
        {"a joined emoji is one", "\U0001F469\u200D\U0001F680!", "\U0001F469\u200D\U0001F680|!"},
        {"decomposed Hangul is one syllable", "\u1112\u1161\u11AB\u1100\u1173\u11AF", "\u1112\u1161\u11AB|\u1100\u1173\u11AF"},
    };
    // Passing true selects the grapheme flags. The decomposed Hangul row is six code points with a
    // single bar, before index 3, where the second syllable starts.
    for (const BreakCase& c : cases) EXPECT_EQ(Marked(c.text, true), c.marked) << c.why;
    // No opportunity may fall inside a grapheme either.
    EXPECT_EQ(Marked("か\u3099か\u3099"), "か\u3099|か\u3099");
}

}  // namespace
}  // namespace cv
