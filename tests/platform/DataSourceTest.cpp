/*
 * Holds FolderSource and an in-memory archive to one contract for reading, opening and listing.
 * The fixture's constructor puts the same files into both and keeps the two sources in a labelled
 * list, which the tests loop over with the same expectations. Files() is both what gets stored and
 * what the answers are compared with, so a new entry there can also change the expected listings.
 * The last test builds an archive of its own, because it has to destroy it.
 */
#include "platform/DataSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FolderSource.h"
#include "support/MemoryArchive.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

using Status = DataSource::Status;

/// The same few files as a plain folder and as an archive: every reader of the data sees one contract.
class DataSourceTest : public ::testing::Test {
protected:
    DataSourceTest() : archive_("packed") {
        for (const auto& [path, bytes] : Files()) {
            std::filesystem::create_directories((folder_.Path() / path).parent_path());
            test::WriteBytes(folder_.Path() / path, bytes);
            archive_.Add(path, bytes);
        }
        // The archive is a member of the fixture, so its shared pointer gets a deleter that does
        // nothing; a normal one would delete memory it does not own. Declared after archive_,
        // sources_ is destroyed first and never points at a dead archive.
        sources_ = {{"folder", std::make_shared<FolderSource>(folder_.Path())},
                    {"archive", std::shared_ptr<const DataSource>(&archive_, [](const DataSource*) {})}};
    }

    static std::vector<std::pair<std::string, std::string>> Files() {
        return {{"Languages/en_US.json", std::string("{\"items\": []}\n\0tail", 19)},
                {"Languages/de_DE.json", "{}"},
                {"empty.txt", ""}};
    }

    /// What the stream gives from its start to its end.
    static std::string Drain(const DataStream& stream) {
        std::string bytes;
        // A buffer smaller than the content forces several reads: 19 bytes arrive as 7, 7 and 5,
        // and the next read gives 0 and ends the loop. An empty file ends it at once.
        char piece[7];
        while (const std::size_t got = SDL_RWread(stream.Stream(), piece, 1, sizeof piece)) bytes.append(piece, got);
        return bytes;
    }

    test::TempFolder folder_;
    test::MemoryArchive archive_;
    std::vector<std::pair<std::string, std::shared_ptr<const DataSource>>> sources_;
};

// The limit is inclusive: 19 bytes fit a limit of 19 and are TooLarge at 18, and an empty file
// fits a limit of 0. Paths that leave the root answer Missing, just like absent files, while a
// folder answers NotRegular.
TEST_F(DataSourceTest, FoldersAndArchivesAnswerAlike) {
    const struct {
        const char* path;
        std::size_t maxBytes;
        Status status;
    } cases[] = {
        {"Languages/en_US.json", 19, Status::Ok},
        {"empty.txt", 0, Status::Ok},
        {"Languages/en_US.json", 18, Status::TooLarge},
        {"Languages/xx_XX.json", 100, Status::Missing},
        {"Languages", 100, Status::NotRegular},
        {"../x", 100, Status::Missing},
        {"Languages/../../x", 100, Status::Missing},
        {"/etc/passwd", 100, Status::Missing},
        {"", 100, Status::Missing},
    };
    for (const auto& [kind, source] : sources_) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind) + ": \"" + c.path + "\"");
            const DataSource::ReadResult read = source->Read(c.path, c.maxBytes);
            DataSource::OpenResult open = source->Open(c.path, c.maxBytes);
            EXPECT_EQ(read.status, c.status);
            EXPECT_EQ(open.status, c.status);
            EXPECT_EQ(static_cast<bool>(open.stream), c.status == Status::Ok);
            EXPECT_EQ(read.problem.empty(), c.status == Status::Ok) << read.problem;
            // A refused open has no stream, so the byte checks below must not run.
            if (c.status != Status::Ok) continue;
            std::string expected;
            for (const auto& [path, bytes] : Files())
                if (path == c.path) expected = bytes;
            EXPECT_EQ(read.bytes, expected);
            EXPECT_EQ(Drain(open.stream), expected) << "the stream reads the same bytes";
            // Drain reads on from the current position and leaves the stream at its end; without
            // this seek the second pass would give nothing. SDL_RWseek returns the new offset,
            // hence 0.
            EXPECT_EQ(SDL_RWseek(open.stream.Stream(), 0, RW_SEEK_SET), 0);
            EXPECT_EQ(Drain(open.stream), expected) << "and again after a seek to the start";
        }
    }
}

TEST_F(DataSourceTest, ListingsNameEverythingInAFolderInNameOrder) {
    for (const auto& [kind, source] : sources_) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(source->List("Languages"), (std::vector<std::string>{"de_DE.json", "en_US.json"}));
        // The empty path lists the root here, though Read and Open answer Missing for it. Order is
        // by byte value, so the capital L sorts before the small e.
        EXPECT_EQ(source->List(""), (std::vector<std::string>{"Languages", "empty.txt"}));
        EXPECT_EQ(source->List("Fonts"), std::nullopt);
        EXPECT_EQ(source->List("empty.txt"), std::nullopt) << "a file is not a folder";
    }
}

TEST_F(DataSourceTest, AStreamOutlivesItsArchive) {
    auto archive = std::make_shared<test::MemoryArchive>("short-lived");
    archive->Add("a.txt", "still here");
    DataSource::OpenResult open = archive->Open("a.txt", 100);
    // Drops the last reference before a single byte is read, so the stream must itself keep alive
    // whatever it reads from.
    archive.reset();
    EXPECT_EQ(Drain(open.stream), "still here");
}

}  // namespace
}  // namespace cv
