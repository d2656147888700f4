// The whole game, in this process, from its data packed in memory: nothing of it has a path on disk,
// so a file opened any way but through the one data reader would be missing from the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Application.h"
#include "platform/DataFolder.h"
#include "platform/LogCapture.h"
#include "support/MemoryArchive.h"
#include "support/Pixels.h"
#include "support/ShippedData.h"
#include "support/TempFolder.h"
#include "ui/FontLibrary.h"

namespace {

namespace fs = std::filesystem;

/// A headless run of the scene from whatever the data folder reads now, on fresh saves, and its last frame.
std::vector<cv::test::Rgb> RunAndShoot(const std::string& scene, const fs::path& shot) {
    cv::FontLibrary::Shared().Clear();  // a font kept open from another source would hide a bypass
    const cv::test::TempFolder prefs;
    app::Options options;
    options.headless = true;
    options.scene = scene;
    options.frames = 90;
    options.seed = 7;
    options.planet = 1;
    options.prefsDir = prefs.Path();
    options.screenshot = shot;
    {
        app::Application application(options, {});
        EXPECT_EQ(application.Run(), 0) << scene;
    }
    cv::FontLibrary::Shared().Clear();
    return cv::test::ReadPixels(shot);
}

/// The kinds of file among the paths, by how their names end.
std::set<std::string> KindsOf(const std::set<std::string>& paths) {
    std::set<std::string> kinds;
    for (const std::string& path : paths) kinds.insert(fs::path(path).extension().string());
    return kinds;
}

TEST(PackedDataRunTest, TheGameFromItsDataPackedInMemoryDrawsWhatItDrawsFromTheFolder) {
    const fs::path shipped = cv::test::ShippedData();
    if (!fs::is_directory(shipped / "Fonts") || !fs::is_directory(shipped / "Audio"))
        GTEST_SKIP() << "the build's data folder with fonts and sounds is not made yet";
    const cv::test::TempFolder shots;
    const auto archive = cv::test::MemoryArchive::Pack(shipped, "packed data");
    for (const char* scene : {"Menu", "Game"}) {
        SCOPED_TRACE(scene);
        cv::test::LogCapture log;
        const auto previous = cv::DataFolder::Use(archive);
        ASSERT_TRUE(cv::DataFolder::Root().empty()) << "no folder to fall back on";
        const std::vector<cv::test::Rgb> packed = RunAndShoot(scene, shots.Path() / "packed.png");
        cv::DataFolder::Use(previous);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

        cv::DataFolder::SetRoot(shipped);
        const std::vector<cv::test::Rgb> folder = RunAndShoot(scene, shots.Path() / "folder.png");
        ASSERT_FALSE(folder.empty());
        ASSERT_EQ(packed.size(), folder.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < folder.size(); ++i) differing += packed[i] == folder[i] ? 0 : 1;
        EXPECT_EQ(differing, 0u) << "of " << folder.size() << " pixels";
    }
    // Every kind of file the game ships was read through the archive.
    const std::set<std::string> kinds = KindsOf(archive->Asked());
    for (const char* kind : {".json", ".svg", ".ttf", ".ogg", ".wav"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

}  // namespace
