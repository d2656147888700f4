/*
 * Covers the checks made on what a run starts from: a data source with its English language file,
 * a folder for screenshots and the name of a start scene. Each answers with an empty string when
 * it passes and with a reason otherwise, so the tests compare against "". The data check works on
 * a source rather than a path, which lets the same call judge a folder on disk and an archive in
 * memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LaunchCheck.h"
#include "core/Engine.h"
#include "scenes/Scenes.h"
#include "platform/FolderSource.h"
#include "support/MemoryArchive.h"
#include "support/TempFolder.h"

namespace app {
namespace {

std::string CheckFolder(const std::filesystem::path& dir) { return LaunchCheck::Data(cv::FolderSource(dir)); }

TEST(LaunchCheckTest, ADataFolderMustHoldTheEnglishLanguageFile) {
    cv::test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    EXPECT_EQ(CheckFolder(dir / "missing"), "not a folder");
    EXPECT_NE(CheckFolder(dir), "") << "an empty folder";
    // Makes en_US.json itself a directory, so the path exists and a check for mere existence would
    // let it pass.
    std::filesystem::create_directories(dir / "Languages" / "en_US.json");
    EXPECT_NE(CheckFolder(dir), "") << "a folder in place of the file";
    // The directory is empty, so a plain remove is enough, and its name is free for the real file.
    std::filesystem::remove(dir / "Languages" / "en_US.json");
    cv::test::WriteBytes(dir / "Languages" / "en_US.json", R"({"items": []})");
    EXPECT_EQ(CheckFolder(dir), "");
    cv::test::WriteBytes(dir / "file", "");
    EXPECT_EQ(CheckFolder(dir / "file"), "not a folder") << "a file in place of the folder";
}

// The check asks the reader the game reads through, so packed data is checked as a folder is.
TEST(LaunchCheckTest, PackedDataMustHoldTheEnglishLanguageFileToo) {
    const struct {
        const char* what;
        std::vector<std::string> entries;
        // Whether the answer must be empty; the wording of a refusal is left open here.
        bool passes;
    } cases[] = {
        {"nothing packed", {}, false},
        {"another language only", {"Languages/de_DE.json"}, false},
        {"a folder in place of the file", {"Languages/en_US.json/x"}, false},
        {"the English file", {"Languages/en_US.json", "Fonts/DejaVuSans.ttf"}, true},
    };
    for (const auto& c : cases) {
        cv::test::MemoryArchive archive("packed");
        for (const std::string& entry : c.entries) archive.Add(entry, R"({"items": []})");
        EXPECT_EQ(LaunchCheck::Data(archive).empty(), c.passes) << c.what << ": " << LaunchCheck::Data(archive);
    }
}

TEST(LaunchCheckTest, ScreenshotsGoIntoAFolder) {
    cv::test::TempFolder folder;
    EXPECT_EQ(LaunchCheck::ShotsFolder(folder.Path()), "");
    EXPECT_NE(LaunchCheck::ShotsFolder(folder.Path() / "missing"), "");
    cv::test::WriteBytes(folder.Path() / "file", "");
    EXPECT_NE(LaunchCheck::ShotsFolder(folder.Path() / "file"), "");
}

TEST(LaunchCheckTest, TheShippedDataFolderPasses) {
    EXPECT_EQ(CheckFolder(CV_TEST_DATA_DIR), "");
}

TEST(LaunchCheckTest, OnlyTheGamesScenesCanStartARun) {
    cv::Engine engine;
    scenes::RegisterAll(engine);
    // Names are matched with their case: "Menu" passes while "menu" is refused, as is an empty
    // name.
    for (const char* scene : {"Menu", "Game", "Gallery"}) EXPECT_EQ(LaunchCheck::Scene(scene, engine.Scenes()), "") << scene;
    for (const char* scene : {"Nope", "menu", ""}) EXPECT_NE(LaunchCheck::Scene(scene, engine.Scenes()), "") << scene;
}

}  // namespace
}  // namespace app
