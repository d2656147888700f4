/*
 * Checks how markup is split into runs of decoded text with a colour each, and how UTF-8 is
 * decoded and encoded. Parse is given a base colour for text outside tags, and whatever is not a
 * valid tag must stay in the text as written. Expected runs pass through utf8::Decode too, so a
 * fault there can also show up in the table test.
 */
#include <gtest/gtest.h>

#include "ui/RichText.h"
#include "ui/Utf8.h"

namespace cv {
namespace {

// Differs from each tagged colour in the table, so a run left at the base colour cannot pass for a
// tagged one.
const Color Base = Color::Hex(0x222222);
const Color Red = Color::Hex(0xff0000);
const Color Blue = Color::Hex(0x0000ff);

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
    struct Case {
        const char* name;
        const char* markup;
        std::vector<std::pair<const char*, Color>> runs;
    };
    // A closing tag goes back to the enclosing colour, not to the base: the nested case reads red,
    // blue, red. Alpha 80 is hexadecimal, so 128 / 255. Text of one colour stays in one run even
    // when it holds a rejected tag.
    const Case cases[] = {
        {"plain text", "Cindervault", {{"Cindervault", Base}}},
        {"named colour", "a<color=red>b</color>c", {{"a", Base}, {"b", Red}, {"c", Base}}},
        {"hex colour", "<color=#ffc94a>15</color> ore", {{"15", Color::Hex(0xffc94a)}, {" ore", Base}}},
        {"hex with alpha", "<color=#ff000080>x</color>", {{"x", Red.WithAlpha(128 / 255.0f)}}},
        {"quoted value", "<color=\"blue\">q</color>", {{"q", Blue}}},
        {"nested tags", "<color=red>r<color=blue>b</color>r</color>", {{"r", Red}, {"b", Blue}, {"r", Red}}},
        {"unknown tag is text", "<b>bold</b>", {{"<b>bold</b>", Base}}},
        {"unknown colour is text", "<color=nope>x</color>", {{"<color=nope>x</color>", Base}}},
        {"unclosed tag runs to the end", "<color=yellow>open", {{"open", Color::Hex(0xffff00)}}},
        {"stray closing tag is text", "a</color>b", {{"a</color>b", Base}}},
        {"lone angle brackets are text", "1 < 2 <color=red>x", {{"1 < 2 ", Base}, {"x", Red}}},
        {"unterminated tag is text", "x <color=red", {{"x <color=red", Base}}},
        {"case of colour names does not matter", "<color=Orange>o</color>", {{"o", Color::Hex(0xffa500)}}},
        {"empty coloured span leaves no run", "<color=red></color>z", {{"z", Base}}},
        {"non-Latin text", "<color=grey>Сокровища</color> 地底", {{"Сокровища", Color::Hex(0x808080)}, {" 地底", Base}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TextRun> expected;
        for (const auto& [text, color] : c.runs) expected.push_back({utf8::Decode(text), color});
        // Comparing whole lists also catches extra or empty runs.
        EXPECT_EQ(RichText::Parse(c.markup, Base), expected);
    }
}

TEST(RichTextTest, PlainModeKeepsTagsAsWritten) {
    EXPECT_EQ(RichText::Plain("<color=red>x</color>", Base),
              (std::vector<TextRun>{{utf8::Decode("<color=red>x</color>"), Base}}));
}

TEST(Utf8Test, MalformedBytesReadAsReplacementCharacters) {
    // The literal is split because "\xffb" would read the b as another hex digit.
    EXPECT_EQ(utf8::Decode("a\xff" "b"), U"a\uFFFDb");
    // The two bytes begin one three-byte character, so they give one replacement, not two.
    EXPECT_EQ(utf8::Decode("a\xe5\x9c"), U"a\uFFFD") << "cut off mid-character";
    // The round trip covers characters of one, two, three and four bytes.
    EXPECT_EQ(utf8::Encode(utf8::Decode("Schätze 깊은 😀")), "Schätze 깊은 😀");
}

}  // namespace
}  // namespace cv
