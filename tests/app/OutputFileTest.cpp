/*
 * Pins down which targets an output file accepts and how it reports trouble: Open and Write answer
 * with an empty string on success and a reason otherwise. A regular file may be new or already
 * there; pipes, folders and devices are refused.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "OutputFile.h"
#include "support/TempFolder.h"

namespace app {
namespace {

TEST(OutputFileTest, ARegularFileIsCreatedOrEmptiedAndWritten) {
    cv::test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "run.rec";
    // Longer than the two lines written below, so a file that was not emptied would show its old
    // tail.
    cv::test::WriteBytes(file, "an older and longer recording\n");
    OutputFile out;
    ASSERT_EQ(out.Open(file), "");
    EXPECT_EQ(out.Write("seed 1\n"), "");
    EXPECT_EQ(out.Write("end 2\n"), "");
    // Read while out is still open, so both lines must have reached the file without waiting for a
    // close.
    EXPECT_EQ(cv::test::ReadBytes(file), "seed 1\nend 2\n");
    OutputFile fresh;
    EXPECT_EQ(fresh.Open(folder.Path() / "new.rec"), "");
}

// Each would hang the open, or swallow every line, or take it somewhere else than a file.
TEST(OutputFileTest, NothingButARegularFileIsWritten) {
    cv::test::TempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    OutputFile out;
    EXPECT_EQ(out.Open(pipe), "is not a regular file") << "nobody reads the pipe";
    // Without O_NONBLOCK this open would itself wait for a writer that never comes.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(out.Open(pipe), "is not a regular file") << "someone reads the pipe";
    ::close(reader);
    EXPECT_EQ(out.Open(folder.Path()), "is not a regular file");
    EXPECT_NE(out.Open(folder.Path() / "missing" / "run.rec"), "");
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(out.Open("/dev/full"), "is not a regular file");
    } else {
        std::printf("skipped /dev/full: this machine has none\n");
    }
    EXPECT_EQ(out.Write("lost\n"), "is not open");
}

}  // namespace
}  // namespace app
