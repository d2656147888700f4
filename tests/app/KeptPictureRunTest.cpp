#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/HostileFiles.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

// Every launch reads again the pictures an earlier one kept beside the preferences, so whatever
// stands in their place must neither hang a launch nor change what it draws, and must be mended
// by the launch that meets it.
class KeptPictureRunTest : public ::testing::Test {
protected:
    std::filesystem::path Kept() const { return prefs_.Path() / "pictures"; }

    /// One frame of Game; a launch that hangs is killed and fails.
    test::RunResult Launch(const std::string& shot) const {
        return test::RunGame("timeout -s KILL 120 " + std::string(CV_APP_PATH) +
                                 " --headless --scene Game --frames 1 --seed 1 --prefs " + prefs_.Path().string() +
                                 " --screenshot " + (shots_.Path() / shot).string(),
                             false);
    }
    std::vector<std::filesystem::path> KeptFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(Kept()))
            if (entry.path().extension() == ".px") files.push_back(entry.path());
        return files;
    }
    std::vector<test::Rgb> Shot(const std::string& shot) const { return test::ReadPixels(shots_.Path() / shot); }
    /// The files named by the log's lines about kept pictures, in order.
    static std::vector<std::string> Reported(const std::string& log) {
        const std::string opening = "kept picture \"";
        std::vector<std::string> files;
        for (std::size_t at = log.find(opening); at != std::string::npos; at = log.find(opening, at + 1)) {
            const std::size_t start = at + opening.size();
            files.push_back(log.substr(start, log.find('"', start) - start));
        }
        return files;
    }

    /// Spoils every kept file and launches: the frame is the one drawn before, each file the launch
    /// reads is reported once and is a sound kept file again, so the next launch finds nothing wrong.
    /// With `prunedAtOpen` the spoilt files are too large for the folder and go, unread and unreported,
    /// as the cache opens.
    void ExpectMended(const std::string& what, const std::function<void(const std::filesystem::path&)>& spoil,
                      bool prunedAtOpen = false) {
        SCOPED_TRACE(what);
        const std::vector<std::filesystem::path> spoiltFiles = KeptFiles();
        for (const std::filesystem::path& file : spoiltFiles) spoil(file);
        const test::RunResult spoilt = Launch("spoilt.png");
        ASSERT_EQ(spoilt.exitCode, 0) << "neither hung (killed) nor aborted\n" << spoilt.errors;
        const std::vector<std::string> reported = Reported(spoilt.errors);
        EXPECT_EQ(reported.empty(), prunedAtOpen) << spoilt.errors;
        if (prunedAtOpen) {
            for (const std::filesystem::path& file : spoiltFiles)
                EXPECT_LT(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0, std::uintmax_t{1} << 30);
        }
        EXPECT_EQ(std::set<std::string>(reported.begin(), reported.end()).size(), reported.size()) << spoilt.errors;
        EXPECT_TRUE(Shot("spoilt.png") == drawn_) << "the frame is drawn as before";
        for (const std::string& file : reported)
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << file;
        const test::RunResult next = Launch("next.png");
        ASSERT_EQ(next.exitCode, 0);
        EXPECT_TRUE(Reported(next.errors).empty()) << next.errors;
    }

    void SetUp() override {
        // The first launch shows a tip the later ones do not: the frame to keep is the second's.
        ASSERT_EQ(Launch("first.png").exitCode, 0);
        const test::RunResult second = Launch("drawn.png");
        ASSERT_EQ(second.exitCode, 0) << second.errors;
        drawn_ = Shot("drawn.png");
        ASSERT_FALSE(drawn_.empty());
        ASSERT_FALSE(KeptFiles().empty()) << "the first launch keeps its large pictures";
    }

    test::TempFolder prefs_;
    test::TempFolder shots_;
    std::vector<test::Rgb> drawn_;
};

constexpr std::size_t WidthWord = 6;  // of a kept file's header
constexpr std::size_t HeightWord = 7;

void EditWords(const std::filesystem::path& file, const std::function<void(std::vector<uint32_t>&)>& edit) {
    const std::string bytes = test::ReadBytes(file);
    std::vector<uint32_t> words(bytes.size() / sizeof(uint32_t));
    std::memcpy(words.data(), bytes.data(), words.size() * sizeof(uint32_t));
    edit(words);
    std::string out(words.size() * sizeof(uint32_t), '\0');
    std::memcpy(out.data(), words.data(), out.size());
    test::WriteBytes(file, out);
}

TEST_F(KeptPictureRunTest, DamagedKeptPicturesAreRasterisedAgainAndTheFrameIsRight) {
    ExpectMended("width and height swapped", [](const std::filesystem::path& f) {
        EditWords(f, [](std::vector<uint32_t>& w) { std::swap(w[WidthWord], w[HeightWord]); });
    });
    ExpectMended("a pixel flipped", [](const std::filesystem::path& f) {
        EditWords(f, [](std::vector<uint32_t>& w) { w.back() ^= 0x00400000u; });  // the last word is a pixel
    });
    ExpectMended("cut short", [](const std::filesystem::path& f) {
        std::filesystem::resize_file(f, std::filesystem::file_size(f) - 4);
    });
}

TEST_F(KeptPictureRunTest, AnythingButAFileInAKeptPicturesPlaceNeitherHangsNorShows) {
    for (const test::Hostile kind : test::AllHostile()) {
        if (!test::MakeHostile(prefs_.Path() / "probe", kind, 1)) {
            GTEST_LOG_(INFO) << "cannot make a " << test::HostileName(kind) << " here; case skipped";
            continue;
        }
        ExpectMended(
            test::HostileName(kind),
            [kind](const std::filesystem::path& f) { test::MakeHostile(f, kind, std::uintmax_t{1} << 30); },
            kind == test::Hostile::Oversized);
    }
}

}  // namespace
}  // namespace cv
