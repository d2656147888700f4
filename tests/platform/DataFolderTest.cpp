#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(temp_.Path() / "Languages");
        test::WriteBytes(temp_.Path() / "Languages" / "en_US.json", kText);
        DataFolder::SetRoot(temp_.Path());
    }

    const std::string kText{"{\"items\": []}\n\0tail", 19};
    test::TempFolder temp_;
    test::LogCapture log_;
};

TEST_F(DataFolderTest, ReadsTheWholeFileByteForByte) {
    const auto text = DataFolder::ReadText("Languages/en_US.json");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, kText);
    EXPECT_EQ(DataFolder::Resolve("Languages/en_US.json"), temp_.Path() / "Languages" / "en_US.json");
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(DataFolderTest, EmptyFileReadsAsEmptyText) {
    test::WriteBytes(temp_.Path() / "empty.txt", "");
    EXPECT_EQ(DataFolder::ReadText("empty.txt"), std::optional<std::string>(""));
}

TEST_F(DataFolderTest, MissingOrUnreadableFileGivesNothingAndOneLogLine) {
    for (const char* path : {"Languages/xx_XX.json", "Languages"}) {
        SCOPED_TRACE(path);
        log_.Clear();
        EXPECT_FALSE(DataFolder::ReadText(path).has_value());
        EXPECT_EQ(log_.Errors().size(), 1u);
    }
}

TEST_F(DataFolderTest, PathsThatLeaveTheFolderAreRefused) {
    for (const char* path : {"../x", "/etc/passwd", "..", "Languages/../../x", "Languages/..", "a/..\\..\\b",
                             "\\etc\\passwd", ""}) {
        SCOPED_TRACE(path);
        log_.Clear();
        EXPECT_FALSE(DataFolder::ReadText(path).has_value());
        EXPECT_EQ(log_.Errors().size(), 1u);
        EXPECT_TRUE(DataFolder::Resolve(path).empty());
    }
}

TEST_F(DataFolderTest, DotsInsideANameAreNotAClimb) {
    EXPECT_EQ(DataFolder::Resolve("a..b/..c"), temp_.Path() / "a..b" / "..c");
    EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace cv
