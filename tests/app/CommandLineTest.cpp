/*
 * Checks how ParseCommandLine turns an argument list into either filled option fields or an error
 * text. Accepted lists are judged by the fields they set, and refused ones by their error, which
 * some cases compare word for word. Each case builds its own list and reads its own result.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    const ParseResult r = ParseCommandLine({"--headless", "--frames", "120", "--scene", "Menu", "--seed", "42",
                                            "--prefs", "/tmp/p", "--data", "/tmp/d", "--report", "--record", "/tmp/r.rec",
                                            "--shots", "/tmp/s"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.scene, "Menu");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.prefsDir, std::filesystem::path("/tmp/p"));
    EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_TRUE(r.options.report);
    EXPECT_EQ(r.options.record, std::filesystem::path("/tmp/r.rec"));
    EXPECT_EQ(r.options.shots, std::filesystem::path("/tmp/s"));
}

TEST(CommandLineTest, AutoplayCountsGamesFromOne) {
    EXPECT_EQ(ParseCommandLine({"--autoplay"}).options.autoplay, 0) << "no count: play without end";
    // The word after --autoplay begins another option, so it must not be taken as the count, which
    // stays 0.
    EXPECT_EQ(ParseCommandLine({"--autoplay", "--headless"}).options.autoplay, 0);
    EXPECT_EQ(ParseCommandLine({"--autoplay", "3"}).options.autoplay, 3);
    // 0 is refused when typed because 0 in the options already stands for playing without end.
    for (const char* count : {"0", "-1"})
        EXPECT_EQ(ParseCommandLine({"--autoplay", count}).error,
                  std::string("--autoplay ") + count + ": the number of games counts from 1 (leave it out to play without end)");
}

TEST(CommandLineTest, TheBuiltInPlayersSkillIsOneOfThreeProfiles) {
    EXPECT_EQ(ParseCommandLine({"--autoplay"}).options.autoplaySkill, "regular") << "the default";
    for (const char* skill : {"novice", "regular", "expert"})
        EXPECT_EQ(ParseCommandLine({"--autoplay-skill", skill}).options.autoplaySkill, skill);
    // The match is exact: "Novice" differs from "novice" only in its capital and is still refused.
    for (const char* skill : {"Novice", "", "master"})
        EXPECT_EQ(ParseCommandLine({"--autoplay-skill", skill}).error, std::string("bad value '") + skill + "' for --autoplay-skill");
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    // 4294967296 is 2^32, one more than an unsigned 32-bit number can hold; "12x" starts as a
    // number but has a letter left over.
    const std::vector<std::vector<std::string>> bad = {
        {"--nope"}, {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--seed", "4294967296"},
        {"--seed", ""}, {"--scene", ""}, {"--record"}, {"--record", ""}, {"--shots"}, {"--shots", ""}, {"game"},
    };
    for (const auto& args : bad) EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}

}  // namespace
}  // namespace app
