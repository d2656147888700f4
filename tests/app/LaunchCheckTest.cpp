#include <gtest/gtest.h>

#include <filesystem>

#include "LaunchCheck.h"
#include "core/Engine.h"
#include "scenes/Scenes.h"
#include "support/TempFolder.h"

namespace app {
namespace {

TEST(LaunchCheckTest, ADataFolderMustHoldTheEnglishLanguageFile) {
    cv::test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    EXPECT_NE(LaunchCheck::DataFolder(dir / "missing"), "");
    EXPECT_NE(LaunchCheck::DataFolder(dir), "") << "an empty folder";
    std::filesystem::create_directories(dir / "Languages" / "en_US.json");
    EXPECT_NE(LaunchCheck::DataFolder(dir), "") << "a folder in place of the file";
    std::filesystem::remove(dir / "Languages" / "en_US.json");
    cv::test::WriteBytes(dir / "Languages" / "en_US.json", R"({"items": []})");
    EXPECT_EQ(LaunchCheck::DataFolder(dir), "");
    cv::test::WriteBytes(dir / "file", "");
    EXPECT_NE(LaunchCheck::DataFolder(dir / "file"), "") << "a file in place of the folder";
}

TEST(LaunchCheckTest, ScreenshotsGoIntoAFolder) {
    cv::test::TempFolder folder;
    EXPECT_EQ(LaunchCheck::ShotsFolder(folder.Path()), "");
    EXPECT_NE(LaunchCheck::ShotsFolder(folder.Path() / "missing"), "");
    cv::test::WriteBytes(folder.Path() / "file", "");
    EXPECT_NE(LaunchCheck::ShotsFolder(folder.Path() / "file"), "");
}

TEST(LaunchCheckTest, TheShippedDataFolderPasses) {
    EXPECT_EQ(LaunchCheck::DataFolder(CV_TEST_DATA_DIR), "");
}

TEST(LaunchCheckTest, OnlyTheGamesScenesCanStartARun) {
    cv::Engine engine;
    scenes::RegisterAll(engine);
    for (const char* scene : {"Menu", "Game", "Gallery"}) EXPECT_EQ(LaunchCheck::Scene(scene, engine.Scenes()), "") << scene;
    for (const char* scene : {"Nope", "menu", ""}) EXPECT_NE(LaunchCheck::Scene(scene, engine.Scenes()), "") << scene;
}

}  // namespace
}  // namespace app
