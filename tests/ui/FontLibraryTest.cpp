#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/DataFolder.h"
#include "support/EngineTest.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"
#include "ui/FontLibrary.h"

namespace cv {
namespace {

/// A library over the shipped fonts whose file opens are counted by file name.
class FontLibraryTest : public test::EngineTest {
protected:
    FontLibraryTest() { DataFolder::SetRoot(CV_TEST_DATA_DIR); }
    // One test moves the static data root to a temporary folder; restoring it here works even when
    // an ASSERT ends a test early.
    ~FontLibraryTest() override { DataFolder::SetRoot(CV_TEST_DATA_DIR); }

    // Counts matching lines, so a line that names the file twice still counts as one.
    int LoggedLinesNaming(const std::string& file) const {
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(file) != std::string::npos;
        }));
    }

    std::map<std::string, int> opens;
    FontLibrary library{[this](std::string_view dataPath, std::string& problem) {
        ++opens[std::filesystem::path(dataPath).filename().string()];
        return FontFile::Open(dataPath, problem);
    }};
};

TEST_F(FontLibraryTest, EverySizeAndFaceOfAFileReadsItOnce) {
    const FontAsset cjkOtherFace{FontAsset::NotoSansCJK().file, 1};
    TTF_Font* small = library.Get(FontAsset::DejaVuSans(), 20);
    TTF_Font* large = library.Get(FontAsset::DejaVuSans(), 40);
    TTF_Font* cjk = library.Get(FontAsset::NotoSansCJK(), 20);
    TTF_Font* cjkOther = library.Get(cjkOtherFace, 20);
    ASSERT_TRUE(small && large && cjk && cjkOther);
    EXPECT_NE(small, large);
    EXPECT_NE(cjk, cjkOther);
    EXPECT_EQ(library.Get(FontAsset::DejaVuSans(), 20), small) << "a size once opened is kept";
    EXPECT_GT(TTF_FontHeight(large), TTF_FontHeight(small));
    EXPECT_EQ(opens, (std::map<std::string, int>{{"DejaVuSans.ttf", 1}, {"NotoSansCJK-Regular.ttc", 1}}));
    EXPECT_TRUE(errors.empty());

    // Fonts of one file still read glyphs from it after others are opened and drawn.
    int advance = 0;
    EXPECT_EQ(TTF_GlyphMetrics32(large, U'W', nullptr, nullptr, nullptr, nullptr, &advance), 0);
    EXPECT_GT(advance, 0);
    EXPECT_TRUE(TTF_GlyphIsProvided32(cjkOther, U'宝'));

    library.Clear();
    ASSERT_NE(library.Get(FontAsset::DejaVuSans(), 30), nullptr);
    EXPECT_EQ(opens["DejaVuSans.ttf"], 2) << "Clear lets go of the files, so the next use opens again";
}

TEST_F(FontLibraryTest, AFileThatCannotBeReadStaysFailedAndIsLoggedOnce) {
    test::TempFolder data;
    std::filesystem::create_directories(data.Path() / "Fonts");
    test::WriteBytes(data.Path() / "Fonts" / "Broken.ttf", "not a font at all");
    test::WriteBytes(data.Path() / "Fonts" / "Empty.ttf", "");
    DataFolder::SetRoot(data.Path());
    for (const char* file : {"Missing.ttf", "Broken.ttf", "Empty.ttf"}) {
        SCOPED_TRACE(file);
        // 20, 30, 20 asks for a new size and then a repeated one after the first failure; neither
        // may reach the opener.
        for (int size : {20, 30, 20}) EXPECT_EQ(library.Get({file, 0}, size), nullptr);
        EXPECT_EQ(opens[file], 1) << "tried once, then remembered as failed";
        EXPECT_EQ(LoggedLinesNaming(file), 1);
    }
    library.Clear();  // the data folder may have changed: a failed file is tried and reported again
    EXPECT_EQ(library.Get({"Missing.ttf", 0}, 20), nullptr);
    EXPECT_EQ(opens["Missing.ttf"], 2);
    // The log is counted over the whole test: one line from the loop above and one from the
    // attempt after Clear.
    EXPECT_EQ(LoggedLinesNaming("Missing.ttf"), 2);
}

// A pipe would hang the first text drawn; a device, a folder or a huge file would be handed to the
// font reader. Each is refused before it is read, with one line that says why.
TEST_F(FontLibraryTest, EveryHostileThingUnderAFontsNameIsRefusedWithOneLine) {
    test::TempFolder data;
    std::filesystem::create_directories(data.Path() / "Fonts");
    DataFolder::SetRoot(data.Path());
    for (const test::Hostile kind : test::AllHostile()) {
        SCOPED_TRACE(test::HostileName(kind));
        const std::string file = "Hostile" + std::to_string(static_cast<int>(kind)) + ".ttf";
        if (!test::MakeHostile(data.Path() / "Fonts" / file, kind, DataFolder::kMaxFileBytes + 1)) {
            GTEST_LOG_(INFO) << "cannot make a " << test::HostileName(kind) << " here; case skipped";
            continue;
        }
        errors.clear();
        EXPECT_EQ(library.Get({file, 0}, 20), nullptr);
        EXPECT_EQ(library.Get({file, 0}, 30), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(test::HostileProblem(kind)), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace cv
