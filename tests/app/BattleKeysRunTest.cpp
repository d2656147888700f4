// A whole day through the real executable on keys alone, and again on the gamepad alone (its buttons as
// the keys they stand for, its stick as axes, as a recording keeps them): dig gold, fly into the
// shelter, enter battle mode, turn, fire, kill the day's walker, refill, repair, leave battle mode,
// open and close the shop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

// Seed 3 on planet 0: gold beside the elevator shaft, and one walker from the left on day 1, met by
// the turret turned 1.3 s to the left. The run empties the magazine on it, so the refill pays one of
// the three gold; the shelter takes no hit, so the repair is refused and keeps the sapphire count.
constexpr const char* KeysOnly = R"(at 0.2 key Return down
at 0.3 key Return up
at 0.5 key Down down
at 3.5 key Down up
at 3.5 key Right down
at 6 key Right up
at 6 key Left down
at 7.3 key Left up
at 7.3 key Up down
at 14 key Up up
at 14 key Right down
at 14 key Up down
at 15.9 key Right up
at 15.9 key Up up
at 16 key Down down
at 16 key Left down
at 16.4 key Left up
at 17.2 key Down up
at 18 key B down
at 18.1 key B up
at 19 key A down
at 20.3 key A up
at 84 key F down
at 110 key F up
at 111 key R down
at 111.1 key R up
at 111.5 key W down
at 111.6 key W up
at 112 key H down
at 112.1 key H up
at 112.5 key Q down
at 112.6 key Q up
at 113 key E down
at 113.1 key E up
at 113.5 key Escape down
at 113.6 key Escape up
at 114 quit
)";

// The same day on the pad: A (Return) closes the tip and fires, the d-pad flies, Y (B) enters and
// leaves battle mode, the left stick turns, X (E and R) refills and opens the shop, the right shoulder
// (H) repairs, B (Escape) closes the shop.
constexpr const char* GamepadOnly = R"(at 0.2 key Return down pad
at 0.3 key Return up pad
at 0.5 key Down down pad
at 3.5 key Down up pad
at 3.5 key Right down pad
at 6 key Right up pad
at 6 key Left down pad
at 7.3 key Left up pad
at 7.3 key Up down pad
at 14 key Up up pad
at 14 key Right down pad
at 14 key Up down pad
at 15.9 key Right up pad
at 15.9 key Up up pad
at 16 key Down down pad
at 16 key Left down pad
at 16.4 key Left up pad
at 17.2 key Down up pad
at 18 key B down pad
at 18.1 key B up pad
at 19 axis LeftX -1
at 20.3 axis LeftX 0
at 84 key Return down pad
at 110 key Return up pad
at 111 key E down pad
at 111 key R down pad
at 111.1 key E up pad
at 111.1 key R up pad
at 111.5 key Return down pad
at 111.6 key Return up pad
at 112 key H down pad
at 112.1 key H up pad
at 112.5 key B down pad
at 112.6 key B up pad
at 113 key E down pad
at 113 key R down pad
at 113.1 key E up pad
at 113.1 key R up pad
at 113.5 key Escape down pad
at 113.6 key Escape up pad
at 114 quit
)";

struct Hands {
    const char* what;
    const char* script;
};
void PrintTo(const Hands& h, std::ostream* os) { *os << h.what; }

class BattleKeysRunTest : public ::testing::TestWithParam<Hands> {
protected:
    /// The run's report, the script cut just before the line that starts with `cutAt` if given.
    nlohmann::json Play(const std::string& cutAt = "") {
        std::string script = GetParam().script;
        if (!cutAt.empty()) script = script.substr(0, script.find(cutAt)) + "at 113.4 quit\n";
        const std::filesystem::path file = folder.Path() / "script.txt";
        std::ofstream(file) << script;
        const cv::test::RunResult r =
            cv::test::RunGame("--headless --report --scene Game --seed 3 --planet 0 --prefs " +
                              (folder.Path() / "prefs").string() + " --input " + file.string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return cv::test::LastLineJson(r.output);
    }
    cv::test::TempFolder folder;
};

TEST_P(BattleKeysRunTest, ADayIsFoughtWithoutTouchingTheScreen) {
    const nlohmann::json report = Play();
    EXPECT_EQ(report["enemiesKilled"], 1);
    EXPECT_EQ(report["killsOffScreen"], 0);
    EXPECT_EQ(report["day"], 2) << "the wave is cleared";
    EXPECT_EQ(report["shotsFired"], 21) << "a magazine held down, and one shot after the refill";
    EXPECT_EQ(report["magazine"], 19);
    EXPECT_EQ(report["wallet"]["gold"], 2) << "the refill took one of the three gold dug";
    EXPECT_EQ(report["wallet"]["sapphire"], 0);
    EXPECT_EQ(report["shelter"]["hp"], report["shelter"]["maxHp"]);
    EXPECT_FALSE(report["player"]["battleMode"].get<bool>()) << "left battle mode";
    EXPECT_EQ(report["timeScale"], 1.0) << "the shop closed again";
    // Cut before the shop closes, the run ends with the shop open and the game frozen.
    EXPECT_EQ(Play("at 113.5 key Escape")["timeScale"], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Hands, BattleKeysRunTest,
                         ::testing::Values(Hands{"keys only", KeysOnly}, Hands{"gamepad only", GamepadOnly}));

}  // namespace
