/*
 * Checks the two steps a screenshot name goes through. BadName judges the text alone and returns
 * an empty string for a usable name, while Place also looks into the folder and returns the path
 * to write, or nullopt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShotFolder.h"
#include "support/TempFolder.h"

namespace app {
namespace {

TEST(ShotFolderTest, OnlyABareNameIsAScreenshot) {
    for (const std::string name : {"shot.png", "day 3.png", "a.b.png", ".hidden.png", "screenshot"})
        EXPECT_EQ(ShotFolder::BadName(name), "") << name;
    // Two dots in a row are refused even inside a name, as in "shot..png", while the single dots
    // of "a.b.png" pass.
    const std::vector<std::string> bad = {"",           "/tmp/shot.png", "out/shot.png", "../shot.png", "..",
                                          "shot..png",  ".",             "shot\\x.png",  "/",           "./shot.png",
                                          "shot\n.png", "\x1b[2Jshot.png"};
    for (const std::string& name : bad) EXPECT_NE(ShotFolder::BadName(name), "") << name;
}

TEST(ShotFolderTest, ANewNameLandsInTheFolderAndNothingThatExistsIsReplaced) {
    cv::test::TempFolder folder;
    const ShotFolder shots(folder.Path());
    EXPECT_EQ(shots.Place("new.png"), folder.Path() / "new.png");
    cv::test::WriteBytes(folder.Path() / "taken.png", "");
    std::filesystem::create_directory(folder.Path() / "folder.png");
    // The link's target does not exist, so a check that follows links would take the name as free.
    std::filesystem::create_symlink(folder.Path() / "nowhere", folder.Path() / "dangling.png");
    for (const char* name : {"taken.png", "folder.png", "dangling.png", "../new.png", "."})
        EXPECT_EQ(shots.Place(name), std::nullopt) << name;
}

}  // namespace
}  // namespace app
