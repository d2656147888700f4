/*
 * Checks the two ways of reading a file that may not be what it seems: Open, which hands back a
 * handle for reading in pieces, and Read, which returns the whole text. Both take a size limit and
 * report a status, and the tests expect the same status from both for the same file. Whatever is
 * refused must come with a problem text and without a handle or any content.
 */
#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/HostileFiles.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

constexpr std::size_t kLimit = 1024;

class RegularFileTest : public ::testing::Test {
protected:
    std::filesystem::path Place() const { return temp_.Path() / "file.bin"; }
    test::TempFolder temp_;
};

TEST_F(RegularFileTest, OpenHandsBackTheCheckedFileAtItsStart) {
    test::WriteBytes(Place(), "picture bytes");
    RegularFile::OpenResult open = RegularFile::Open(Place(), kLimit);
    ASSERT_EQ(open.status, RegularFile::Status::Ok) << open.problem;
    // "picture bytes" is 13 characters. Asking for 32 and getting 13 shows that the handle stands
    // at the start, and the zeroed buffer ends the string.
    EXPECT_EQ(open.bytes, 13u);
    char text[32] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, open.handle.get()), 13u);
    EXPECT_STREQ(text, "picture bytes");
}

TEST_F(RegularFileTest, AFileAtTheLimitIsReadAndOneByteMoreIsRefused) {
    test::WriteBytes(Place(), std::string(kLimit, 'a'));
    EXPECT_EQ(RegularFile::Read(Place(), kLimit).text.size(), kLimit);
    EXPECT_EQ(RegularFile::Open(Place(), kLimit).status, RegularFile::Status::Ok);
    // The limit is inclusive: 1024 bytes pass and 1025 are refused.
    test::WriteBytes(Place(), std::string(kLimit + 1, 'a'));
    EXPECT_EQ(RegularFile::Read(Place(), kLimit).status, RegularFile::Status::TooLarge);
    EXPECT_EQ(RegularFile::Open(Place(), kLimit).status, RegularFile::Status::TooLarge);
}

// Neither a whole read nor an open for reading in pieces may wait on a pipe, follow a link into a
// device, or take a folder or a huge file for a file it can use.
TEST_F(RegularFileTest, EveryHostileThingInAFilesPlaceIsRefusedAtOnce) {
    // Links are followed, so a dangling one counts as missing and not as the wrong kind.
    const struct {
        test::Hostile kind;
        RegularFile::Status status;
    } cases[] = {
        {test::Hostile::Fifo, RegularFile::Status::NotRegular},
        {test::Hostile::Folder, RegularFile::Status::NotRegular},
        {test::Hostile::DanglingLink, RegularFile::Status::Missing},
        {test::Hostile::LinkToDevZero, RegularFile::Status::NotRegular},
        {test::Hostile::Oversized, RegularFile::Status::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::HostileName(c.kind));
        // An oversized file is asked for at 1 GiB, far above the 1024-byte limit.
        if (!test::MakeHostile(Place(), c.kind, std::uintmax_t{1} << 30)) {
            GTEST_LOG_(INFO) << "cannot make a " << test::HostileName(c.kind) << " here; case skipped";
            continue;
        }
        const RegularFile::ReadResult read = RegularFile::Read(Place(), kLimit);
        EXPECT_EQ(read.status, c.status);
        EXPECT_TRUE(read.text.empty());
        EXPECT_FALSE(read.problem.empty());
        const RegularFile::OpenResult open = RegularFile::Open(Place(), kLimit);
        EXPECT_EQ(open.status, c.status);
        EXPECT_FALSE(open.handle);
        EXPECT_FALSE(open.problem.empty());
    }
}

}  // namespace
}  // namespace cv
