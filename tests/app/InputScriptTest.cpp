#include <gtest/gtest.h>

#include <filesystem>

#include "InputScript.h"
#include "support/TempFolder.h"

namespace app {
namespace {

TEST(InputScriptTest, ReadsEveryCommandInTimeOrder) {
    const InputScript s = InputScript::Parse(
        "# fly down\n"
        "at 0.5 joystick 0 -1   # straight down\n"
        "at 0.2 press Fire\n"
        "at 1 release Fire\n"
        "at 1 click BattleButton\n"
        "at 2 key Left down\n"
        "\n"
        "at 2.5 screenshot out/shot.png\n"
        "at 3 quit\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 7u);
    EXPECT_EQ(s.commands[0].kind, InputCommand::Kind::Press);
    EXPECT_EQ(s.commands[1].kind, InputCommand::Kind::Joystick);
    EXPECT_FLOAT_EQ(s.commands[1].y, -1.0f);
    EXPECT_EQ(s.commands[2].kind, InputCommand::Kind::Release) << "equal times keep file order";
    EXPECT_EQ(s.commands[3].name, "BattleButton");
    EXPECT_TRUE(s.commands[4].down);
    EXPECT_EQ(s.commands[5].name, "out/shot.png");
    EXPECT_EQ(s.commands[6].kind, InputCommand::Kind::Quit);
}

TEST(InputScriptTest, BadLineNamesItsNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"at 1 quit\nwhen 2 quit\n", "line 2:"},
        {"at -1 quit\n", "line 1:"},
        {"at x quit\n", "line 1:"},
        {"\n\nat 1 joystick 2 0\n", "line 3:"},
        {"at 1 joystick 0\n", "line 1:"},
        {"at 1 key A sideways\n", "line 1:"},
        {"at 1 press\n", "line 1:"},
        {"at 1 dance\n", "line 1:"},
        {"at 1 quit now\n", "line 1:"},
        {"at 1 key Left down\nat 2 key Bogus down\n", "line 2: unknown key 'Bogus'"},
        {"at 86400.5 quit\n", "line 1: bad time"},
        {"at 1e30 quit\n", "line 1: bad time"},
        {"at inf quit\n", "line 1: bad time"},
    };
    for (const auto& [text, prefix] : cases) {
        const InputScript s = InputScript::Parse(text);
        EXPECT_EQ(s.error.rfind(prefix, 0), 0u) << text << " gave '" << s.error << "'";
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(InputScriptTest, KeysGoBySdlNamesInAnyCaseAndTimesReachADay) {
    const InputScript s = InputScript::Parse(
        "at 0 key left down\n"
        "at 1 key RETURN down\n"
        "at 2 key space up\n"
        "at 3 key w down\n"
        "at 86400 quit\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 5u);
    EXPECT_EQ(s.commands[1].name, "RETURN") << "the name is kept as written";
    EXPECT_DOUBLE_EQ(s.commands[4].time, InputScript::MaxSeconds);
}

TEST(InputScriptTest, OnlyARegularFileIsRead) {
    cv::test::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "script.txt";
    cv::test::WriteBytes(file, "at 1 quit\n");
    const InputScript good = InputScript::Load(file);
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.commands.size(), 1u);
    cv::test::WriteBytes(folder.Path() / "empty.txt", "");
    EXPECT_EQ(InputScript::Load(folder.Path() / "empty.txt").error, "") << "an empty script does nothing";
    EXPECT_EQ(InputScript::Load(folder.Path()).error, "not a file");
    EXPECT_EQ(InputScript::Load(folder.Path() / "missing.txt").error, "no such file");
    std::filesystem::resize_file(file, InputScript::MaxBytes + 1);  // sparse: nothing is written
    EXPECT_EQ(InputScript::Load(file).error, "larger than 16 MiB");
}

}  // namespace
}  // namespace app
