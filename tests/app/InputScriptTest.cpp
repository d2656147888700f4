#include <gtest/gtest.h>

#include "InputScript.h"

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
    };
    for (const auto& [text, prefix] : cases) {
        const InputScript s = InputScript::Parse(text);
        EXPECT_EQ(s.error.rfind(prefix, 0), 0u) << text << " gave '" << s.error << "'";
        EXPECT_TRUE(s.commands.empty());
    }
}

}  // namespace
}  // namespace app
