/*
 * Checks how DataFolder reads text below a root folder, and what it answers for files and paths it
 * must refuse. The fixture writes one language file into a temporary folder and makes that folder
 * DataFolder's process-wide root before each test, so a test adds just the files it needs. A
 * refused read shows twice: as an empty optional and as one captured error line. The parameterised
 * suite reuses the fixture but reads in a child process, since its files could block or flood the
 * reader.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "LogCapture.h"
#include "platform/FolderSource.h"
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

    // The explicit length keeps the bytes after the embedded null: 13 for the JSON, 1 newline, 1
    // null and 4 for "tail" make 19. Built from the pointer alone, the string would end after 14.
    const std::string kText{"{\"items\": []}\n\0tail", 19};
    test::TempFolder temp_;
    test::LogCapture log_;
};

TEST_F(DataFolderTest, ReadsTheWholeFileByteForByte) {
    const auto text = DataFolder::ReadText("Languages/en_US.json");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, kText);
    EXPECT_EQ(FolderSource(temp_.Path()).Resolve("Languages/en_US.json"), temp_.Path() / "Languages" / "en_US.json");
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(DataFolderTest, EmptyFileReadsAsEmptyText) {
    test::WriteBytes(temp_.Path() / "empty.txt", "");
    EXPECT_EQ(DataFolder::ReadText("empty.txt"), std::optional<std::string>(""));
}

// "Languages" exists but is a folder, so existing is not enough to be readable. Clearing the log
// for each path ties the count of one to that path.
TEST_F(DataFolderTest, MissingOrUnreadableFileGivesNothingAndOneLogLine) {
    for (const char* path : {"Languages/xx_XX.json", "Languages"}) {
        SCOPED_TRACE(path);
        log_.Clear();
        EXPECT_FALSE(DataFolder::ReadText(path).has_value());
        EXPECT_EQ(log_.Errors().size(), 1u);
    }
}

// "Languages/.." is refused although it climbs no higher than the root, and backslashes count as
// separators on this platform too.
TEST_F(DataFolderTest, PathsThatLeaveTheFolderAreRefused) {
    for (const char* path : {"../x", "/etc/passwd", "..", "Languages/../../x", "Languages/..", "a/..\\..\\b",
                             "\\etc\\passwd", ""}) {
        SCOPED_TRACE(path);
        log_.Clear();
        EXPECT_FALSE(DataFolder::ReadText(path).has_value());
        EXPECT_EQ(log_.Errors().size(), 1u);
        EXPECT_TRUE(FolderSource(temp_.Path()).Resolve(path).empty());
    }
}

// Neither name exists on disk, so Resolve must answer from the path's text alone, without a log
// line.
TEST_F(DataFolderTest, DotsInsideANameAreNotAClimb) {
    EXPECT_EQ(FolderSource(temp_.Path()).Resolve("a..b/..c"), temp_.Path() / "a..b" / "..c");
    EXPECT_TRUE(log_.Errors().empty());
}

struct SpecialFile {
    const char* name;
    void (*place)(const std::filesystem::path& file);
    const char* reason;  ///< what the log line must say
};

void PrintTo(const SpecialFile& special, std::ostream* out) { *out << special.name; }

class DataFolderSpecialFileDeathTest : public DataFolderTest, public ::testing::WithParamInterface<SpecialFile> {};

// The read runs in a child process that an alarm ends if it blocks, so a hang fails the test instead
// of the run; the child's log goes to its stderr, where the reason is looked for.
TEST_P(DataFolderSpecialFileDeathTest, IsRefusedAtOnceWithAClearReason) {
    GetParam().place(temp_.Path() / "Languages" / "zz_ZZ.json");
    // Exit code 0 stands for a refusal and 1 for a file that was read; an alarm ends the child by
    // signal, which matches neither. The empty sink replaces the fixture's capture, whose lines
    // would stay in the child's memory.
    EXPECT_EXIT(
        {
            ::alarm(10);
            Log::SetSink({});
            std::_Exit(DataFolder::ReadText("Languages/zz_ZZ.json").has_value() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), std::string("DataFolder: .*zz_ZZ\\.json ") + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataFolderSpecialFileDeathTest,
    ::testing::Values(
        SpecialFile{"EndlessDevice",
                    [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
                    "is not a regular file"},
        SpecialFile{"PipeWithoutAWriter",
                    [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
                    "is not a regular file"},
        SpecialFile{"FileAboveTheLimit",
                    [](const std::filesystem::path& file) {
                        test::WriteBytes(file, "{}");
                        // Growing the two-byte file reaches one byte past the limit without
                        // writing the content out.
                        std::filesystem::resize_file(file, DataFolder::kMaxFileBytes + 1);
                    },
                    "is larger than the limit of 64 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cv
