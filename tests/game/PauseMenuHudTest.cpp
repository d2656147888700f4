/*
 * Puts the in-game controls over the game scene's real interface in one engine and checks how the
 * two get on. The fixture builds the shelter, miner and defence first and the controls last, on
 * the same canvas; tests then tap by object name, press keys and step frames by hand. The outcome
 * is read from a journal of loaded scenes, from screen rectangles, from measured text or from
 * colours counted in saved pictures. Tests are skipped without the built data folder, and those
 * that measure text or take pictures need its fonts as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AdditionalUIZoneShow.h"
#include "Camera/CameraShake.h"
#include "DataBase/DB.h"
#include "DrawnText.h"
#include "HeadlessShots.h"
#include "Localization/LocalizationManager.h"
#include "NamedObject.h"
#include "QuickTip.h"
#include "Shelter.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "audio/Audio.h"
#include "audio/NullBackend.h"
#include "core/Time.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "scenes/DefenceScene.h"
#include "scenes/GameControls.h"
#include "scenes/LanguageService.h"
#include "scenes/MinerTemplates.h"
#include "scenes/ShelterScenery.h"
#include "support/GameTest.h"
#include "ui/Canvas.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace {

namespace fs = std::filesystem;
using cv::test::SavedScreen;
namespace looks = cv::test::looks;
using cv::SceneObject;
using cv::Vec2;

/// The game scene's shelter, miner with its controls and wallet, the defence with its interface, and
/// the in-game controls over them, in English, the quick tip seen before. "Game" and "Menu" only note
/// that they were loaded.
class PauseMenuHudTest : public cv::test::GameTest {
protected:
    static constexpr Vec2 Screen{1280.0f, 720.0f};
    // Press and release carry the same pointer number, so the router can take them for one
    // finger's tap.
    static constexpr int64_t Finger = 5;

    PauseMenuHudTest() {
        cv::KeyboardState::Clear();  // a key an earlier test pressed must not count as pressed here
        cv::DataFolder::SetRoot(CV_TEST_DATA_DIR);
        cv::Audio::Install(std::make_unique<cv::NullBackend>());
        // The store is filled before the builders run, so the language and the tip's seen mark are
        // already there when the new objects first read them.
        store.SetString(Localization::LocalizationManager::LanguageKey, "en_US");
        store.SetInt(QuickTip::ShownKey, 1);
        landing.daysRequirementForUpgrade = {1000, 2000, 3000};
        engine.Scenes().Register("Game", [this](cv::Engine&) { journal.push_back("Game"); });
        engine.Scenes().Register("Menu", [this](cv::Engine&) { journal.push_back("Menu"); });
        cv::BuildScope scope(engine);
        scenes::BuildLanguageService(engine);
        engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
        engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);
        scenes::BuildShelterScenery(engine);
        rig = scenes::BuildMinerAndEconomy(engine);
        const scenes::DefenceWorld world = scenes::BuildDefenceWorld(engine, *rig.camera->GetComponent<CameraShake>());
        const scenes::DefenceDisplays displays = scenes::BuildDefenceInterface(engine, *rig.canvas, world);
        // The zone came with the miner's rig, before the defence interface existed, so its health
        // bar and bullet count can only be wired up here.
        rig.uiZone->hpBar = displays.hpBar;
        rig.uiZone->bulletCountText = displays.bulletCountText;
        shelter = world.shelter;
        // Built last: the controls need the canvas from the rig and the shelter's game-over panel,
        // which the steps above provide.
        controls = scenes::BuildGameControls(engine, *rig.canvas, *world.shelter->gameOverPanel);
    }
    // Keys, time scale, audio and data root are global and outlive the fixture. A test that ends
    // while paused, for instance, would otherwise hand a time scale of 0 to the next one.
    ~PauseMenuHudTest() override {
        cv::KeyboardState::Clear();
        cv::Time::SetTimeScale(1.0f);
        cv::Audio::Install(nullptr);
        cv::DataFolder::SetRoot(fs::path());
    }
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running. GTEST_SKIP returns from the
        // function it stands in, so the size and the first two frames below are left out too.
        if (!fs::is_directory(cv::DataFolder::Root() / "Languages")) GTEST_SKIP() << "no built data folder";
        Canvas().SetScreenSize(Screen);
        Step(2);
    }

    cv::Canvas& Canvas() { return *rig.canvas->GetComponent<cv::Canvas>(); }
    SceneObject& Named(std::string_view name) { return cv::test::NamedObject(engine, name); }
    cv::RectF RectOf(std::string_view name) { return Named(name).GetComponent<cv::RectLayout>()->ScreenRect(); }
    // Aims at the centre of the element's present rectangle: x 100 and width 40 give 120. The
    // press goes through the router and not straight to the button, so the button has to be
    // reachable at that point. The frame afterwards lets the engine act on the tap.
    void Tap(std::string_view name) {
        const cv::RectF r = RectOf(name);
        const Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        router.PointerDown(Finger, at);
        router.PointerUp(Finger, at);
        Step();
    }
    // One blow of 1000 points brings the shelter down, then thirty frames pass for the game-over
    // panel to come up before a test taps or photographs it.
    void Fall() {
        shelter->ChangeHpValue(-1000);
        Step(30);
    }

    DataBase::GameData landing;
    // Made from the base's engine before the constructor's body runs, so the physics world is
    // there when the builders create their objects.
    cv::PhysicsWorld physics{engine};
    scenes::MinerRig rig;
    cv::Ref<Shelter> shelter;
    scenes::GameControls controls;
    cv::PointerRouter router;
};

// The game-over panel offers both ways out: the restart it came with and the menu beside it.
struct FallenCase {
    const char* button;
    const char* scene;
};

class PauseMenuFallenTest : public PauseMenuHudTest, public ::testing::WithParamInterface<FallenCase> {};

TEST_P(PauseMenuFallenTest, TheFallenShelterLeadsBackIntoTheGameOrToTheMenu) {
    Fall();
    // Stops the test here if the shelter did not fall, since tapping a hidden panel's button would
    // only give a misleading journal.
    ASSERT_TRUE(Named("GameOverPanel").ActiveInHierarchy());
    EXPECT_FALSE(Named("PauseButton").ActiveInHierarchy());
    EXPECT_FALSE(Named("PlanetDescription").ActiveInHierarchy()) << "the fall hides the planet's words";
    Tap(GetParam().button);
    // The whole journal is compared, so a second load fails the test just as a wrong scene does.
    EXPECT_EQ(journal, std::vector<std::string>{GetParam().scene});
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseMenuFallenTest,
                         ::testing::Values(FallenCase{"GameOverRestartButton", "Game"},
                                           FallenCase{"GameOverMenuButton", "Menu"}));

// On the fallen game Enter takes the offer to try again.
TEST_F(PauseMenuHudTest, EnterOnTheFallenGameRestarts) {
    Fall();
    // The key is held for one frame; without the step between press and release no frame would run
    // with it down.
    cv::KeyboardState::SetKey("Return", true);
    Step();
    cv::KeyboardState::SetKey("Return", false);
    EXPECT_EQ(journal, std::vector<std::string>{"Game"});
}

class PauseMenuHudLayoutTest : public PauseMenuHudTest, public ::testing::WithParamInterface<Vec2> {};

// The corner buttons keep clear of everything the game's interface can show at once.
TEST_P(PauseMenuHudLayoutTest, TheCornerButtonsKeepClearOfTheGameInterface) {
    Canvas().SetScreenSize(GetParam());
    const char* const hud[] = {"Wallet", "ShelterHp", "RepairButton", "MagazinePanel", "AmmoEmpty", "GoldRefillButton",
                               "RaspberylRefillButton", "DayPanel", "AttackAlert", "BossBar", "WaveClearedMessage",
                               "AchievementBanner", "LeaveBattleButton", "ImprovementsButton", "BattleModeButton",
                               "Joystick", "FireButton", "TurnLeftButton", "TurnRightButton"};
    for (const char* name : hud) Named(name).SetActive(true);
    // An active object under an inactive parent still does not show, so every ancestor of the fire
    // button is switched on up to the root.
    for (SceneObject* o = &Named("FireButton"); o; o = o->Parent()) o->SetActive(true);
    Step();
    for (const char* mine : {"PauseButton", "QuickTipButton"}) {
        const cv::RectF a = RectOf(mine);
        for (const char* other : hud) {
            const cv::RectF b = RectOf(other);
            // Two rectangles are apart if one ends before the other begins on either axis.
            // Touching counts as apart: a panel from x 1000, 180 wide, ends at 1180 and clears a
            // button that starts at 1180.
            const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << mine << " overlaps " << other;
        }
    }
}

// The planet's description keeps clear of what the game shows in its first seconds, the controls of
// the shelter's console included.
TEST_P(PauseMenuHudLayoutTest, ThePlanetDescriptionKeepsClearOfTheStartingInterface) {
    Canvas().SetScreenSize(GetParam());
    Named("ImprovementsButton").SetActive(true);
    Named("BattleModeButton").SetActive(true);
    Step(2);
    ASSERT_TRUE(Named("PlanetDescription").ActiveInHierarchy());
    const cv::RectF a = RectOf("PlanetDescription");
    for (const char* other : {"Wallet", "ShelterHp", "RepairButton", "MagazinePanel", "DayPanel", "Joystick",
                              "ImprovementsButton", "BattleModeButton", "PauseButton", "QuickTipButton"}) {
        // A hidden element would make the comparison below meaningless, so each one must really be
        // showing. The description is held to the same rule above.
        ASSERT_TRUE(Named(other).ActiveInHierarchy()) << other;
        const cv::RectF b = RectOf(other);
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << "the description overlaps " << other;
    }
}

// One screen is 16:9 (1280 / 720 = 1.78), the other 20:9 (2400 / 1080 = 2.22), so elements
// anchored to opposite edges are tried at both spacings.
INSTANTIATE_TEST_SUITE_P(Screens, PauseMenuHudLayoutTest,
                         ::testing::Values(Vec2{1280.0f, 720.0f}, Vec2{2400.0f, 1080.0f}));

using cv::test::Drawn;
using cv::test::DrawnText;

const char* const Languages[] = {"en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR"};

// Every text of the controls stays inside its box at 1280 x 720 in the seven languages, the planet's
// words for each of the four planets.
TEST_F(PauseMenuHudTest, EveryTextFitsItsBoxInEveryLanguage) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    for (const char* panel : {"PausePanel", "QuickTipPanel"}) Named(panel).SetActive(true);
    const char* const labels[] = {"PauseTitle", "PauseResumeButtonLabel", "PauseRestartButtonLabel",
                                  "PauseMenuButtonLabel", "QuickTipTitle", "QuickTipMove", "QuickTipDrill",
                                  "QuickTipTow", "QuickTipShop", "QuickTipDefend", "QuickTipRepair",
                                  "QuickTipOKButtonLabel", "GameOverRestartButtonLabel", "GameOverMenuButtonLabel"};
    constexpr float Slack = 1.0f;  // pixels of rounding
    // Each edge may stick out by the slack: a box from 100 to 300 accepts text from 99 to 301. The
    // ASSERT leaves only this lambda, so after a text that was not drawn the loops go on to the
    // next one.
    auto fits = [&](SceneObject& o, const std::string& where) {
        const std::optional<Drawn> drawn = DrawnText(o);
        ASSERT_TRUE(drawn) << where;
        EXPECT_GE(drawn->text.x, drawn->box.x - Slack) << where;
        EXPECT_LE(drawn->text.x + drawn->text.w, drawn->box.x + drawn->box.w + Slack) << where;
        EXPECT_GE(drawn->text.y, drawn->box.y - Slack) << where;
        EXPECT_LE(drawn->text.y + drawn->text.h, drawn->box.y + drawn->box.h + Slack) << where;
    };
    SceneObject& description = Named("PlanetDescription");
    for (const char* language : Languages) {
        // The game-over labels need their panel open while the planet's description needs it
        // closed, so each language is measured in two halves. The pause and tip panels stay open
        // throughout.
        Named("GameOverPanel").SetActive(true);
        Localization::LocalizationManager::Instance->LoadLocalizedText(language);
        Step();
        for (const char* label : labels) {
            SceneObject& o = Named(label);
            fits(o, std::string(label) + " in " + language + ": \"" + o.GetComponent<cv::Text>()->GetText() + "\"");
        }
        Named("GameOverPanel").SetActive(false);  // which takes the planet's words away
        Step();
        ASSERT_TRUE(description.ActiveInHierarchy());
        // Every planet's words go through the one description object in turn, so no landing on
        // each planet is needed. The words are read after the language was loaded and are measured
        // with no frame in between, so nothing that works per frame can replace them.
        for (const std::string& words : landing.planetsDescription) {
            description.GetComponent<cv::Text>()->SetText(words);
            if (auto font = Localization::LocalizationManager::Instance->GetLocalizedFont())
                description.GetComponent<cv::Text>()->SetFont(*font);
            fits(description, std::string("a planet in ") + language + ": \"" + words + "\"");
        }
    }
}

/// The same drawn by the real renderer at 1280 x 720. Set CV_SCREENSHOT_DIR to keep the pictures.
class PauseMenuHudScreenshotTest : public PauseMenuHudTest {
protected:
    PauseMenuHudScreenshotTest() { shots.Layers().AddLayer(Canvas()); }
    // Runs before the shots member and the base fixture are destroyed, so the layer list and the
    // canvas both still exist when they are parted.
    ~PauseMenuHudScreenshotTest() override { shots.Layers().RemoveLayer(Canvas()); }
    // The size is checked because the tests look up colours by screen rectangles, which would fall
    // on the wrong pixels in a picture of another size.
    SavedScreen Shot(const char* name) {
        SavedScreen shot = shots.Take(name);
        EXPECT_EQ(shot.Width(), static_cast<int>(Screen.x)) << name;
        EXPECT_EQ(shot.Height(), static_cast<int>(Screen.y)) << name;
        return shot;
    }

    cv::test::HeadlessShots shots{Screen};
};

// The game's interface with its full health bar and day bar; the pause's shade dims it under the
// pause's window; the fall shows its title with the joke's red one above it.
TEST_F(PauseMenuHudScreenshotTest, ThePauseOverTheGameAndTheFallInJokeMode) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    Step(20);
    const SavedScreen hud = Shot("game_controls_hud.png");
    EXPECT_GT(hud.Share(RectOf("ShelterHpBar"), looks::Green), 0.25f) << "the shelter's full health";
    EXPECT_GT(hud.Share(RectOf("DayBar"), looks::ButtonFace), 0.2f) << "the day's fill";
    EXPECT_GT(hud.Colours(RectOf("PauseButton")), 40) << "the pause button's picture";

    Tap("PauseButton");
    Step(15);
    const SavedScreen pause = Shot("game_controls_pause.png");
    // Measured against the same bar in the earlier picture, so no fixed brightness is needed: if
    // the bar had 100 before, it must now be below 60.
    EXPECT_LT(pause.Brightness(RectOf("ShelterHpBar")), hud.Brightness(RectOf("ShelterHpBar")) * 0.6f) << "the shade";
    EXPECT_GT(pause.Count(RectOf("PauseTitle"), looks::Ember), 800) << "the pause's title";
    cv::test::ExpectButton(pause, RectOf("PauseResumeButton"), "PauseResumeButton", 300);

    // The pause is closed before the shelter falls, as a paused game stands still and its window
    // would lie in the next picture. The joke mode is switched on before the fall so that it holds
    // when the panel appears.
    Tap("PauseResumeButton");
    Step(15);
    DataBase::DB::Access->SetIsBruhModeOn(true);
    Fall();
    const SavedScreen fall = Shot("game_controls_fall.png");
    EXPECT_GT(fall.Count(RectOf("GameOverTitle"), looks::Ember), 1500) << "the fall's title";
    EXPECT_GT(fall.Count(RectOf("Bruh"), looks::Alarm), 3000) << "the joke's title";
    cv::test::ExpectButton(fall, RectOf("GameOverRestartButton"), "GameOverRestartButton", 300);
}

}  // namespace
