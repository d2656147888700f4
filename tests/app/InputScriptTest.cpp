/*
 * Checks how input scripts are read from text and files, and how recorded commands are written
 * back. Lines with "at" go by seconds into commands and lines with "on" go by frame number into
 * frameCommands, while the start values, frame times and end of a recording have places of their
 * own. A problem is told in the error field, so the tests look at that before they trust the rest.
 * Written text is parsed again to show that nothing is lost on the way. Only the Load test touches
 * the disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BuildFacts.h"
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
    // A refused script has no commands, so the test must stop here before it indexes them.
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
        {"at 1 key pad\n", "line 1: key needs KEY down|up [pad]"},
        {"at 1 key down pad\n", "line 1: key needs KEY down|up [pad]"},
        {"at 86400.5 quit\n", "line 1: bad time"},
        {"at 1e30 quit\n", "line 1: bad time"},
        {"at inf quit\n", "line 1: bad time"},
        {"on x quit\n", "line 1: bad frame"},
        {"on 86400001 quit\n", "line 1: bad frame"},
        {"on 1\n", "line 1:"},
        {"on 1 pointer sideways 0 1 1\n", "line 1: pointer needs"},
        {"on 1 pointer down -1 1 1\n", "line 1: pointer needs"},
        {"on 1 pointer down 0 1\n", "line 1: pointer needs"},
        {"on 1 axis Nose 0.5\n", "line 1: axis needs"},
        {"on 1 axis LeftX 1.5\n", "line 1: axis needs"},
        {"on 1 pause maybe\n", "line 1: pause needs"},
        {"frame 1\n", "line 1: frame needs"},
        {"frame 1 -0.5\n", "line 1: bad frame time"},
        {"frame 1 61\n", "line 1: bad frame time"},
        {"end\n", "line 1: bad frame"},
        {"seed -1\n", "line 1: seed needs"},
        {"planet 4\n", "line 1: planet lies"},
        {"upgrade -2\n", "line 1: upgrade lies"},
        {"window 0 10\n", "line 1: window needs"},
        {"screen 7681 100\n", "line 1: screen needs"},
        {"screen 7680 4321\n", "line 1: screen needs"},
        {"window 99999 99999\n", "line 1: window needs"},
        {"scene\n", "line 1: scene needs"},
        {"prefs [1, 2]\n", "line 1: prefs needs a JSON object"},
        {"at 1 quit\nprefs {\"format\": 1\n", "line 2: prefs needs a JSON object"},
    };
    for (const auto& [text, prefix] : cases) {
        const InputScript s = InputScript::Parse(text);
        // rfind with position 0 can match only at the very start, so this is a "begins with" test.
        EXPECT_EQ(s.error.rfind(prefix, 0), 0u) << text << " gave '" << s.error << "'";
        // Parsing is all or nothing: "at 1 quit" before a bad second line is dropped too, so half
        // a script never runs.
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
    // The limit itself is allowed: 86400 passes here, while 86400.5 is refused above.
    EXPECT_DOUBLE_EQ(s.commands[4].time, InputScript::MaxSeconds);
}

// What a recording writes, read back: every command to the same command, values bit for bit.
TEST(InputScriptTest, EveryCommandReadsBackFromItsText) {
    // Numbers such as -0.33333334 and 0.016666668 need eight digits to come back as the same
    // float. "Left Shift" holds a blank, so a key's name cannot end at the first one; the state
    // and the optional "pad" follow the whole name.
    const std::vector<std::string> texts = {
        "joystick 0.1 -0.33333334",
        "press Fire",
        "release Fire",
        "click PauseMenuButton",
        "key Space down",
        "key Left Shift up",
        "key Left Shift down pad",  // a gamepad button's key
        "screenshot out/shot.png",
        "quit",
        "pointer down 0 640.5 359.25",
        "pointer move 7 0.016666668 1e+03",
        "pointer up 12 1279 719",
        "axis LeftX -1",
        "axis TriggerRight 0.49999997",
        "pause on",
        "pause off",
    };
    for (const std::string& text : texts) {
        const InputScript s = InputScript::Parse("on 42 " + text + "\n");
        ASSERT_EQ(s.error, "") << text;
        ASSERT_EQ(s.frameCommands.size(), 1u) << text;
        EXPECT_EQ(s.frameCommands[0].frame, 42u);
        // Text() leaves out the frame number, so "on 42 " has to be put in front again before the
        // text can be parsed.
        const std::string written = s.frameCommands[0].Text();
        const InputScript again = InputScript::Parse("on 42 " + written + "\n");
        ASSERT_EQ(again.frameCommands.size(), 1u) << written;
        const InputCommand& a = s.frameCommands[0];
        const InputCommand& b = again.frameCommands[0];
        EXPECT_EQ(a.kind, b.kind) << text;
        EXPECT_EQ(a.name, b.name) << text;
        // Plain equality instead of a float tolerance: a replay must get the very same value, not
        // a near one.
        EXPECT_EQ(a.x, b.x) << text << " became " << written;
        EXPECT_EQ(a.y, b.y) << text << " became " << written;
        EXPECT_EQ(a.down, b.down) << text;
        EXPECT_EQ(a.pad, b.pad) << text;
        EXPECT_EQ(a.pointer, b.pointer) << text;
        EXPECT_EQ(a.axis, b.axis) << text;
        // Writing is stable: parsing the written text and writing it once more gives the same
        // text, here with another frame number and no newline at the end.
        EXPECT_EQ(written, InputScript::Parse("on 0 " + written).frameCommands.at(0).Text()) << text;
    }
    EXPECT_EQ(InputScript::Parse("on 1 key Left Shift up").frameCommands.at(0).name, "Left Shift");
    EXPECT_TRUE(InputScript::Parse("on 1 key E up pad").frameCommands.at(0).pad);
    EXPECT_FALSE(InputScript::Parse("on 1 key E up").frameCommands.at(0).pad);
    // Whole numbers are written short, as 1 and not 1.000000.
    EXPECT_EQ(InputScript::Parse("on 1 pointer move 7 1 2").frameCommands.at(0).Text(), "pointer move 7 1 2");
}

TEST(InputScriptTest, ARecordingKeepsItsStartFramesAndEnd) {
    RecordedStart start;
    // Above 2147483647, the largest signed 32-bit value, so the seed has to be read as unsigned.
    start.seed = 4000000000u;
    start.scene = "Menu";
    start.planet = -1;
    start.upgrade = 2;
    start.screenWidth = 1920;
    start.screenHeight = 1080;
    start.window = true;
    // The "#" inside the string shows that comments are not cut from a prefs line, unlike the
    // joystick line in the first test.
    start.prefs = R"({"format":1,"ints":{},"strings":{"Note":"a # is no comment here"}})";
    // Not a round decimal, so the written text must carry enough digits to give back the same
    // float.
    const float odd = 1.0f / 59.94f;
    // The start's text must end its own last line, or the frame time after it would be swallowed
    // by prefs, which takes the rest of its line. Frame 7 stands before frame 0, and the command
    // on 9 before the one on 3, so that the sorting is tested.
    const InputScript s = InputScript::Parse(start.Text() + FrameTime{7, 0.02f}.Text() + "\n" +
                                             FrameTime{0, odd}.Text() + "\n" +
                                             "on 9 click PlayButton\non 3 pause on\nat 0.5 quit\nend 120\n");
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.start.seed, 4000000000u);
    EXPECT_EQ(s.start.scene, "Menu");
    EXPECT_EQ(s.start.planet, -1);
    EXPECT_EQ(s.start.upgrade, 2);
    EXPECT_EQ(s.start.screenWidth, 1920);
    EXPECT_EQ(s.start.screenHeight, 1080);
    EXPECT_TRUE(s.start.window);
    EXPECT_EQ(s.start.prefs, start.prefs) << "the whole rest of the line";
    EXPECT_FALSE(InputScript::Parse("screen 64 36\n").start.window);
    EXPECT_EQ(InputScript::Parse("seed 1\n\nscene Game\n").start.sceneLine, 3) << "a bad scene is refused by its line";
    // The largest size is accepted upright as well as lying, for both words.
    for (const char* eightK : {"screen 7680 4320\n", "window 4320 7680\n"})
        EXPECT_EQ(InputScript::Parse(eightK).error, "") << eightK;
    ASSERT_EQ(s.frameTimes.size(), 2u);
    EXPECT_EQ(s.frameTimes[0].frame, 0u) << "frame times in frame order";
    EXPECT_EQ(s.frameTimes[0].seconds, odd) << "bit for bit";
    EXPECT_EQ(s.frameTimes[1].seconds, 0.02f);
    ASSERT_EQ(s.frameCommands.size(), 2u);
    EXPECT_EQ(s.frameCommands[0].kind, InputCommand::Kind::Pause) << "frame-numbered commands in frame order";
    // The one "at" line stays apart from the two "on" lines, even within a recording.
    EXPECT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.endFrame, 120u);
    EXPECT_TRUE(s.Replays());
    // A seed and a numbered command make this a recording by Recorded(), yet it does not replay:
    // that takes frame times.
    EXPECT_FALSE(InputScript::Parse("seed 3\non 2 click PlayButton\n").Replays())
        << "without frame times the run keeps its own clock and the player's hands";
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
    // One byte over the limit: 16 MiB is 16777216 bytes and the file becomes 16777217. This
    // changes the script loaded above, so it must come after that check.
    std::filesystem::resize_file(file, InputScript::MaxBytes + 1);  // sparse: nothing is written
    EXPECT_EQ(InputScript::Load(file).error, "larger than 16 MiB");
    // Neither may block the launch or read without end.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    // An ordinary open of a pipe for reading waits until someone writes, and here nobody does.
    // Load must therefore find out the file's type without such a wait.
    EXPECT_EQ(InputScript::Load(folder.Path() / "pipe").error, "not a file");
    if (std::filesystem::exists("/dev/zero")) {
        // The link has an ordinary name, so the type of its target must decide. The device never
        // reaches an end, so reading until the end would not stop.
        std::filesystem::create_symlink("/dev/zero", folder.Path() / "zero.txt");
        EXPECT_EQ(InputScript::Load(folder.Path() / "zero.txt").error, "not a file");
    }
}

// Any line only a recording holds makes the file a recording, which replays on its own saves; timed
// lines alone are the player's own script.
TEST(InputScriptTest, ARecordingIsKnownByAnyOfItsLines) {
    // Each line follows a timed command, so one recording line is enough even in a script that
    // otherwise looks like the player's own.
    for (const char* recorded : {"on 3 click PlayButton\n", "frame 0 0.02\n", "end 10\n", "seed 4\n",
                                 "scene Menu\n", "planet 1\n", "upgrade 0\n", "screen 64 36\n",
                                 "window 64 36\n", "prefs {}\n"})
        EXPECT_TRUE(InputScript::Parse(std::string("at 1 quit\n") + recorded).Recorded()) << recorded;
    EXPECT_FALSE(InputScript::Parse("at 0.5 click PlayButton\nat 1 quit\n").Recorded());
    EXPECT_FALSE(InputScript::Parse("").Recorded());
}


// Where a recording was made travels as a comment line: a reader that knows nothing of it skips it,
// and one that says less than a processor and a build is only a comment.
TEST(InputScriptTest, ARecordingSaysWhereItWasMadeInALineOlderReadersSkip) {
    const RecordingOrigin arm{"aarch64", "1a2b3c4d5e6f-dirty"};
    const std::string run = "seed 7\non 3 click PlayButton\nend 9\n";
    const InputScript withOrigin = InputScript::Parse(arm.Text() + "\n" + run);
    ASSERT_EQ(withOrigin.error, "");
    EXPECT_EQ(withOrigin.origin, arm);
    EXPECT_EQ(withOrigin.frameCommands.size(), 1u);
    EXPECT_EQ(withOrigin.start.seed, 7u);

    // The rules of a reader from before: everything after '#' is a comment.
    std::string asOlderReadersSeeIt = arm.Text();
    // If the text held no "#", erase would throw and fail the test, so the empty result really
    // comes from cutting at the sign.
    asOlderReadersSeeIt.erase(asOlderReadersSeeIt.find('#'));
    EXPECT_EQ(asOlderReadersSeeIt, "") << "the whole line is a comment";

    // These stop too early, go on too long or have "for" in place of "by". Each must leave the
    // origin unset and still let the run below it parse without an error.
    for (const char* partial : {"# made on\n", "# made on aarch64\n", "# made on aarch64 by build\n",
                                "# made on aarch64 by build 1 and more\n", "# made on aarch64 for build 1\n"}) {
        const InputScript s = InputScript::Parse(partial + run);
        EXPECT_EQ(s.error, "") << partial;
        EXPECT_FALSE(s.origin.has_value()) << partial;
    }
    // The processor can be compared with BuildFacts, but the build's name changes from build to
    // build, so it only has to be there.
    EXPECT_EQ(RecordingOrigin::Here().processor, BuildFacts::Processor());
    EXPECT_FALSE(RecordingOrigin::Here().build.empty());
}

}  // namespace
}  // namespace app
