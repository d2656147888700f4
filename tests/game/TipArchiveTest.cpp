/*
 * Works the pause panel's tip archive through its buttons and the Escape key, and checks which
 * tips are listed, where the lines stand and what survives a relaunch. The panels fade, so each
 * tap is followed by PanelFadeFrames frames before anything is read. The last test skips the scene
 * and checks the stored list of met tips directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameControlsTestScene.h"
#include "RunStats.h"
#include "TipBook.h"

namespace {

/// The in-game controls with the tips archive behind the pause panel's tips button.
class TipArchiveTest : public cv::test::GameControlsTestScene {
protected:
    TipArchiveTest() { RunStats::Reset(); }
    // The counters are static and outlive the fixture, so they are cleared on both sides of a
    // test.
    ~TipArchiveTest() override { RunStats::Reset(); }

    void OpenArchive() {
        Tap("PauseButton");
        Step(PanelFadeFrames);
        Tap("PauseTipsButton");
        Step(PanelFadeFrames);
    }
    void CloseArchive() {
        Tap("TipArchiveBackButton");
        Step(PanelFadeFrames);
    }
    /// The tips whose lines the archive shows.
    std::vector<std::string> Listed() {
        std::vector<std::string> shown;
        // This follows the order of TipBook::Tips, not the order on screen, so positions are
        // checked separately with Top.
        for (std::string_view tip : TipBook::Tips)
            if (Shown("Archive" + std::string(tip))) shown.emplace_back(tip);
        return shown;
    }
    float Top(std::string_view line) { return Named(line).GetComponent<cv::RectLayout>()->ScreenRect().y; }
};

TEST_F(TipArchiveTest, ListsTheTipsMetOneUnderTheOtherAndKeepsThemForTheNextLaunch) {
    TipSeenBefore();
    Launch();
    OpenArchive();
    EXPECT_TRUE(Shown("PausePanel")) << "the pause panel stays under the archive";
    EXPECT_EQ(Listed(), std::vector<std::string>{"TipMove"}) << "moving comes with the quick tip";
    CloseArchive();
    EXPECT_FALSE(Shown("TipArchivePanel"));
    EXPECT_TRUE(Shown("PausePanel"));

    RunStats::CountResourceConverted("gold");  // towing met, with the game paused meanwhile
    Step();
    OpenArchive();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"TipMove", "TipTow"}));
    constexpr float LinePitch = 80.0f * Screen.y / 1080.0f;  // one line of the quick tip panel
    EXPECT_NEAR(Top("ArchiveTipTow") - Top("ArchiveTipMove"), LinePitch, 0.5f)
        << "the next tip met takes the place right under the last, not the drill's left empty";

    // With the counters cleared, the earlier gold cannot account for TipTow any more; its line has
    // to come from what was kept.
    RunStats::Reset();
    Relaunch();
    Launch();
    OpenArchive();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"TipMove", "TipTow"})) << "read back at the next launch";
}

TEST_F(TipArchiveTest, EscapeClosesTheArchiveBeforeThePausePanel) {
    TipSeenBefore();
    Launch();
    OpenArchive();
    PressKey("Escape");
    Step(PanelFadeFrames);
    EXPECT_FALSE(Shown("TipArchivePanel"));
    EXPECT_TRUE(Shown("PausePanel"));
}

class TipBookTest : public cv::test::GameTest {};

TEST_F(TipBookTest, KeepsEachKnownTipOnceInTheOrderMet) {
    TipBook::Meet("TipRepair");
    TipBook::Meet("TipDrill");
    TipBook::Meet("TipRepair");
    TipBook::Meet("NoSuchTip");
    EXPECT_EQ(cv::Prefs::GetString(TipBook::MetKey), "TipRepair,TipDrill");
    EXPECT_TRUE(TipBook::Met("TipDrill"));
    // "Tip" is a prefix of both stored names, so a plain substring search in the joined text would
    // wrongly report it as met.
    EXPECT_FALSE(TipBook::Met("Tip"));
}

}  // namespace
