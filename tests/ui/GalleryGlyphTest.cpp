/*
 * Checks the gallery's texts against the shipped fonts and the rich text parser. Labels and lines
 * are parsed first, so that tags do not count as characters, and the rest must be covered by the
 * font chain given for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../game/scenes/GalleryScene.h"
#include "platform/DataFolder.h"
#include "ui/FontChain.h"
#include "ui/FontLibrary.h"
#include "ui/RichText.h"

namespace cv {
namespace {

/// The characters a label shows: its text with the colour tags taken out.
std::u32string Shown(std::string_view text) {
    std::u32string shown;
    for (const TextRun& run : RichText::Parse(text, Color::White())) shown += run.text;
    return shown;
}

TEST(GalleryGlyphTest, FontsProvideEveryCharacterOfTheLanguageBoard) {
    DataFolder::SetRoot(CV_TEST_DATA_DIR);
    // Labels are drawn bold, lines regular, each with its fallbacks.
    const FontChain labels(FontAsset::DejaVuSansBold(), FontLibrary::Shared());
    const FontChain lines(FontAsset::DejaVuSans(), FontLibrary::Shared());
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(scenes::GalleryLines().empty());
    for (const scenes::GalleryLine& line : scenes::GalleryLines()) {
        EXPECT_TRUE(labels.Covers(Shown(line.label))) << line.label;
        EXPECT_TRUE(lines.Covers(Shown(line.text))) << line.text;
    }
}

TEST(GalleryGlyphTest, TheRichLineColoursItsTaggedWordsAndShowsNoTags) {
    // The rich line is taken to be the last one, so a line added after it makes this test look at
    // the wrong text.
    const scenes::GalleryLine& rich = scenes::GalleryLines().back();
    const auto runs = RichText::Parse(rich.text, Color::White());
    bool amber = false, red = false;
    for (const TextRun& run : runs) {
        EXPECT_EQ(run.text.find(U'<'), std::u32string::npos) << "a tag was shown as text";
        amber = amber || run.color == Color::Hex(0xffc94a);
        // Red is looked up by name, so the test follows whatever shade the parser gives that name.
        red = red || run.color == *RichText::ColorNamed("red");
    }
    EXPECT_TRUE(amber);
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace cv
