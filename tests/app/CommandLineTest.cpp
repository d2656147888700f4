/*
 * Parses lists of arguments and checks that good ones fill in the matching option and leave the
 * error empty, while unusable ones are refused with a non-empty error.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    const ParseResult r = ParseCommandLine({"--headless", "--frames", "120", "--scene", "Menu", "--seed", "42",
                                            "--prefs", "/tmp/p", "--data", "/tmp/d", "--report", "--record", "/tmp/r.rec"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.scene, "Menu");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.prefsDir, std::filesystem::path("/tmp/p"));
    EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_TRUE(r.options.report);
    EXPECT_EQ(r.options.record, std::filesystem::path("/tmp/r.rec"));
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number holds, so it must
    // be refused rather than wrap round to seed 0.
    const std::vector<std::vector<std::string>> bad = {
        {"--nope"}, {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--seed", "4294967296"},
        {"--seed", ""}, {"--scene", ""}, {"--record"}, {"--record", ""}, {"game"},
    };
    for (const auto& args : bad) EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}

}  // namespace
}  // namespace app
