/*
 * Drives the defence interface as a player would, with touches on a headless screen, and checks
 * what it shows, spends and fires. The base fixture builds the miner and wallet, then bare defence
 * services, then the interface bound to both; tests change the services directly or tap elements
 * by name and step frames so the displays catch up. Derived fixtures reveal everything at once to
 * check translations, text fit and overlaps on several screens, and finally render real pictures
 * and sample their pixels. The data folder and time scale are shared by the whole process, so the
 * base fixture restores them at the end.
 */
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "AdditionalUIZoneShow.h"
#include "support/ShippedData.h"
#include "Camera/CameraShake.h"
#include "DataBase/DB.h"
#include "DrawnText.h"
#include "EnemySystem/Wave.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "HeadlessShots.h"
#include "Localization/LocalizationManager.h"
#include "Localization/LocalizedTextOld.h"
#include "PlayerTestScene.h"
#include "ResourcesManager.h"
#include "Shelter.h"
#include "System/LongPressEventTrigger.h"
#include "UpgradesSystem.h"
#include "core/Time.h"
#include "platform/DataFolder.h"
#include "render/Animator.h"
#include "render/AnimatorController.h"
#include "render/SpriteRenderer.h"
#include "scenes/DefenceScene.h"
#include "scenes/LanguageService.h"
#include "scenes/ShelterScenery.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace {

namespace fs = std::filesystem;
using cv::SceneObject;
using cv::Vec2;
using Localization::LocalizationManager;

constexpr Vec2 Screen{1280.0f, 720.0f};
// The full magazine the bare turret starts with; the first test sees it as "x20".
constexpr int MagazineSize = 20;
constexpr float StepDegrees = 2.0f;  // one turn of the turret at its default speed
const char* const Languages[] = {"en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR"};

using cv::test::ShippedData;

/// The game scene's miner, controls and wallet, and the defence interface bound to bare defence
/// services (a day far too long to end, a shelter, a turret with its magazine, the upgrade unlocks),
/// on a 1280 x 720 screen with the language service in English. The miner starts inside the shelter.
class DefenceInterfaceTest : public cv::test::PlayerTestScene {
protected:
    // Down and up must carry the same id to be one touch.
    static constexpr int64_t Finger = 7;

    // The old data root is saved before the body replaces it. The order below matters: the
    // language key is stored before the language service is built, and the database exists before
    // its settings are changed.
    DefenceInterfaceTest() : previousRoot_(cv::DataFolder::Root()) {
        cv::DataFolder::SetRoot(ShippedData());
        store.SetString(LocalizationManager::LanguageKey, "en_US");
        // The name must match `gun.bullet` in `BareDefence`, or the turret has no template for its
        // shots.
        engine.Templates().Register("bullet", [](cv::Engine& e) -> SceneObject& { return e.CreateObject("bullet"); });
        // Stands in for the real scene: a restart only leaves a line in the journal, which a test
        // can compare.
        engine.Scenes().Register("Game", [this](cv::Engine&) { journal.push_back("Game loaded"); });
        {
            // This scope closes before the database's `Access` is used just below.
            cv::BuildScope scope(engine);
            scenes::BuildLanguageService(engine);
            engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
            engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);
        }
        DataBase::DB::Access->SetGraphicsQuality(DataBase::DB::LowGraphicsQuality);  // no muzzle effects to build
        DataBase::DB::Access->SetIsSFXOn(false);
        {
            cv::BuildScope scope(engine);
            // The rig comes first, because `BareDefence` takes its camera and the interface its
            // canvas. The interface in turn needs the finished defence services, and only then are
            // there displays to hand to the miner's zone.
            rig = scenes::BuildMinerAndEconomy(engine);
            defence = BareDefence();
            displays = scenes::BuildDefenceInterface(engine, *rig.canvas, defence);
            rig.uiZone->hpBar = displays.hpBar;
            rig.uiZone->bulletCountText = displays.bulletCountText;
        }
        Canvas().SetScreenSize(Screen);
        // Lets the components run and write their first values before a test looks at them.
        Step(2);
    }
    ~DefenceInterfaceTest() override {
        // One test stops time; without this the next test in the process could start with a frozen
        // clock.
        cv::Time::SetTimeScale(1.0f);
        cv::DataFolder::SetRoot(previousRoot_);
    }

    // Needs `rig` to be filled already, as the shelter shakes the rig's camera. The miner's own
    // parts are not built here.
    scenes::DefenceWorld BareDefence() {
        auto& wave = engine.CreateObject("Wave").AddComponent<EnemySystem::Wave>();
        wave.waveTime = 1000.0f;
        auto& shelter = engine.CreateObject("Shelter").AddComponent<Shelter>();
        shelter.cameraShake = rig.camera->GetComponent<CameraShake>();
        SceneObject& turret = engine.CreateObject("Turret");
        turret.AddComponent<cv::SpriteRenderer>();
        auto controller = std::make_shared<cv::AnimatorController>();
        controller->AddState("Idle", {"sprites/turret.svg"}).AddState("Recoil", {"sprites/turret.svg"});
        turret.AddComponent<cv::Animator>(controller);
        auto& magazine = turret.AddComponent<GunSystem::BulletCountSystem>();
        auto& gun = turret.AddComponent<GunSystem::Gun>();
        gun.bullet = "bullet";
        gun.shootPoint = &engine.CreateObject("ShootPoint", &turret);
        gun.leftLimit = &engine.CreateObject("LeftLimit");
        gun.rightLimit = &engine.CreateObject("RightLimit");
        auto& upgrades = engine.CreateObject("Upgrades").AddComponent<UpgradesSystem>();
        // Filled by position, so the order must follow the fields of `DefenceWorld`. The pointers
        // refer to components the engine owns.
        return {&wave, &shelter, &gun, &magazine, &upgrades, {}};
    }

    cv::Canvas& Canvas() { return *rig.canvas->GetComponent<cv::Canvas>(); }
    Shelter& TheShelter() { return *defence.shelter; }
    GunSystem::Gun& TheGun() { return *defence.gun; }
    GunSystem::BulletCountSystem& Magazine() { return *defence.magazine; }
    ResourcesManager& Wallet() { return *ResourcesManager::Instance; }
    // Positive is counterclockwise, negative clockwise.
    float TurretDegrees() { return TheGun().GetTransform().LocalRotation().Degrees(); }
    // An element that is itself active but sits under a hidden parent counts as not shown.
    bool Shown(const char* name) { return Named(name).ActiveInHierarchy(); }

    // Works on the laid-out screen rectangle, so the point follows the canvas size: x 100 and
    // width 40 give 120.
    Vec2 CentreOf(const char* name) {
        const cv::RectF r = Named(name).GetComponent<cv::RectLayout>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    /// A finger down and up on the element's centre within one frame.
    void Tap(const char* name) {
        // Read once before the press, so the release lands on the same point even if the press
        // moves or hides the element.
        const Vec2 at = CentreOf(name);
        router.PointerDown(Finger, at);
        router.PointerUp(Finger, at);
        Step();
    }
    void Hold(const char* name, float seconds) {
        const Vec2 at = CentreOf(name);
        router.PointerDown(Finger, at);
        // The finger stays down while whole frames pass, which is what lets the long-press
        // controls tick repeatedly.
        StepSeconds(seconds);
        router.PointerUp(Finger, at);
        Step();
    }
    // Takes the bullets straight from the magazine, without firing, so no reload time passes; the
    // step then lets the refill offers appear.
    void EmptyMagazine() {
        for (int i = 0; i < MagazineSize; ++i) Magazine().UseBullet();
        Step();
    }

    cv::PointerRouter router;
    // Holds plain pointers into the engine's objects, valid only as long as those objects live.
    scenes::DefenceWorld defence;
    scenes::DefenceDisplays displays;

private:
    fs::path previousRoot_;
};

// Climbs from the object through its parents until it meets the root or runs out; an object counts
// as under itself.
bool Under(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

// The shelter's zone, which the miner starts in, shows what the interface handed it; the components
// write their first values into the displays.
TEST_F(DefenceInterfaceTest, TheShelterZoneShowsTheHitPointsAndTheMagazine) {
    EXPECT_TRUE(displays.hpBar->ActiveInHierarchy());
    EXPECT_TRUE(displays.bulletCountText->ActiveInHierarchy());
    EXPECT_TRUE(Under(TheShelter().hpBar->Owner(), *displays.hpBar));
    EXPECT_TRUE(Under(TheShelter().hpText->Owner(), *displays.hpBar));
    EXPECT_TRUE(Under(Named("RepairButton"), *displays.hpBar)) << "repairs are made at home";
    EXPECT_TRUE(Under(Magazine().bulletCountText->Owner(), *displays.bulletCountText));
    EXPECT_EQ(TheShelter().hpText->GetText(), "100");
    EXPECT_EQ(Magazine().bulletCountText->GetText(), "x20");
    EXPECT_EQ(defence.wave->waveCounter->GetText(), "1");
}

TEST_F(DefenceInterfaceTest, TheRepairButtonBuysHitPointsWithOneSapphire) {
    // From 100 this leaves 50; the one sapphire buys 40 back, hence 90.
    TheShelter().ChangeHpValue(-50);
    Wallet().ChangeSapphireValue(1);
    Tap("RepairButton");
    EXPECT_EQ(TheShelter().Hp(), 90.0f);
    EXPECT_EQ(Wallet().SapphireCount(), 0);
    EXPECT_EQ(TheShelter().hpText->GetText(), "90");
}

struct RefillButtonCase {
    const char* button;
    bool gold;  // else raspberyl
};

class RefillButtonTest : public DefenceInterfaceTest, public ::testing::WithParamInterface<RefillButtonCase> {};

// Runs once for each button, with the same start.
TEST_P(RefillButtonTest, AnEmptyMagazineOffersBothRefillsAndEachTakesItsOwnResource) {
    EXPECT_FALSE(Shown("GoldRefillButton"));
    EXPECT_FALSE(Shown("AmmoEmpty"));
    EmptyMagazine();
    EXPECT_TRUE(Shown("GoldRefillButton"));
    EXPECT_TRUE(Shown("RaspberylRefillButton"));
    EXPECT_TRUE(Shown("AmmoEmpty"));
    // One of each is granted, so the resource that must not be spent is there to be seen
    // untouched.
    Wallet().ChangeGoldValue(1);
    Wallet().ChangeRaspberylValue(1);

    Tap(GetParam().button);
    // One unit fills the whole magazine, not just a part of it.
    EXPECT_EQ(Magazine().BulletCount(), MagazineSize);
    EXPECT_EQ(Wallet().GoldCount(), GetParam().gold ? 0 : 1);
    EXPECT_EQ(Wallet().RaspberylCount(), GetParam().gold ? 1 : 0);
    EXPECT_FALSE(Shown("GoldRefillButton"));
    EXPECT_FALSE(Shown("RaspberylRefillButton"));
}

INSTANTIATE_TEST_SUITE_P(DefenceRefills, RefillButtonTest,
                         ::testing::Values(RefillButtonCase{"GoldRefillButton", true}, RefillButtonCase{"RaspberylRefillButton", false}));

TEST_F(DefenceInterfaceTest, TheTurretControlsAreShownOnlyInBattleMode) {
    EXPECT_EQ(TheGun().controlButtons.Get(), &Named("GunControls"));
    EXPECT_FALSE(Shown("GunControls"));

    TheMiner().ActivateBattleMode();
    for (const char* control : {"TurnLeftButton", "TurnRightButton", "FireButton"}) EXPECT_TRUE(Shown(control)) << control;
    // Measured while the control is visible and reused after it is hidden, so the later touches
    // hit the very same place.
    const Vec2 fire = CentreOf("FireButton");
    EXPECT_EQ(router.ElementAt(fire), &Named("FireButton"));

    Tap("LeaveBattleButton");
    EXPECT_FALSE(Shown("GunControls"));
    EXPECT_NE(router.ElementAt(fire), &Named("FireButton"));
    router.PointerDown(Finger, fire);
    // Long enough for a visible control to have fired, since a shot comes within a tick of the
    // press.
    StepSeconds(0.3f);
    router.PointerUp(Finger, fire);
    EXPECT_EQ(Magazine().BulletCount(), MagazineSize) << "a hidden fire control does not shoot";
}

struct TurnControlCase {
    const char* control;
    float sign;  // counterclockwise is positive
};

class TurnControlTest : public DefenceInterfaceTest, public ::testing::WithParamInterface<TurnControlCase> {};

TEST_P(TurnControlTest, ATapTurnsOneStepAndHoldingKeepsTurning) {
    TheMiner().ActivateBattleMode();
    Step();
    Tap(GetParam().control);
    // The tap must give exactly one step: 2 degrees for the left control, -2 for the right.
    EXPECT_NEAR(TurretDegrees(), GetParam().sign * StepDegrees, 1e-3f);

    // A tick comes at most once a frame, and no more often than the control's tact.
    const float tact = Named(GetParam().control).GetComponent<System::LongPressEventTrigger>()->tact;
    // Rounds the tact up to whole frames: a tact of 2.5 frames ticks every 3. The small 1e-3 keeps
    // a tact of exactly 3 frames from becoming 4 through float error. Half a second divided by
    // that interval is the number of ticks to expect.
    const float ticks = 0.5f / (std::ceil(tact / FrameSeconds - 1e-3f) * FrameSeconds);
    Hold(GetParam().control, 0.5f);
    // The sign makes both directions positive, and the tap's own step is taken off, so only the
    // turning of the hold remains.
    const float turned = GetParam().sign * TurretDegrees() - StepDegrees;
    // Two ticks of room on either side cover the first tick's delay and the frame in which the
    // finger lifts.
    EXPECT_GT(turned, (ticks - 2.0f) * StepDegrees);
    EXPECT_LT(turned, (ticks + 2.0f) * StepDegrees);
}

INSTANTIATE_TEST_SUITE_P(DefenceTurning, TurnControlTest,
                         ::testing::Values(TurnControlCase{"TurnLeftButton", 1.0f}, TurnControlCase{"TurnRightButton", -1.0f}));

TEST_F(DefenceInterfaceTest, HoldingFireShootsAsOftenAsTheGunReloads) {
    TheMiner().ActivateBattleMode();
    Step();
    // Shots within a tick of the press, then a tick after each 0.5 s reload: three in 1.3 s, and the
    // release falls inside the third reload.
    Hold("FireButton", 1.3f);
    // 17 bullets must be left; a fourth shot would mean the reload was cut short.
    EXPECT_EQ(Magazine().BulletCount(), MagazineSize - 3);
}

TEST_F(DefenceInterfaceTest, OverlaysLetTouchesThroughWhileTheGameOverPanelTakesThemAndRestarts) {
    TheMiner().ActivateBattleMode();
    // Leaves 20 of 100 hit points, low enough for the cracked glass and the damage outline but not
    // for the fall.
    TheShelter().ChangeHpValue(-80);
    Step();
    ASSERT_TRUE(Shown("BrokenGlass"));
    ASSERT_TRUE(Shown("DamageOutline"));
    Tap("FireButton");
    EXPECT_EQ(Magazine().BulletCount(), MagazineSize - 1) << "the overlays are not in the way of the fire control";
    // Outlasts the 0.5 s reload, so the next tap finds the gun ready and only the panel can be
    // what stops the shot.
    StepSeconds(0.6f);

    // 20 less 30 takes the shelter below zero, which brings up the panel.
    TheShelter().ChangeHpValue(-30);
    Step();
    ASSERT_TRUE(Shown("GameOverPanel"));
    Tap("FireButton");
    EXPECT_EQ(Magazine().BulletCount(), MagazineSize - 1) << "the fallen shelter's panel covers the controls";

    // Stops the clock to show two things at once: the restart button still answers, and it sets
    // the time scale back to 1.
    cv::Time::SetTimeScale(0.0f);
    Tap("GameOverRestartButton");
    EXPECT_EQ(journal, std::vector<std::string>{"Game loaded"});
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
}

/// Every localized label of the interface with its key.
struct Label {
    const char* object;
    const char* key;
};
// Holds only captions with a fixed key. Changing texts such as the day counter or the
// achievement's description are not here; the fit test adds them by name.
const Label Labels[] = {
    {"DayLabel", "WaveDay"},
    {"AttackAlert", "WaveAlert"},
    {"BossLabel", "WaveBoss"},
    {"WaveClearedMessage", "WaveCleared"},
    {"ShelterLabel", "HudShelter"},
    {"RepairButtonLabel", "HudRepair"},
    {"RepairHint", "HudRepairHint"},
    {"GoldRefillButtonLabel", "AmmoRefillGold"},
    {"RaspberylRefillButtonLabel", "AmmoRefillRaspberyl"},
    {"AmmoEmpty", "AmmoEmpty"},
    {"FireLabel", "GunFire"},
    {"AchievementTitle", "AchievementBannerTitle"},
    {"GameOverTitle", "GameOverTitle"},
    {"GameOverText", "GameOverText"},
    {"GameOverRestartButtonLabel", "GameOverRestart"},
    {"GameOverDays", "GameOverDays"},
    {"GameOverRecord", "GameOverRecord"},
    {"GameOverBlocks", "GameOverBlocks"},
    {"GameOverGold", "ResourceGold"},
    {"GameOverRaspberyl", "ResourceRaspberyl"},
    {"GameOverSapphire", "ResourceSapphire"},
    {"GameOverEnemies", "GameOverEnemies"},
    {"GameOverShots", "GameOverShots"},
    {"GameOverAccuracy", "GameOverAccuracy"},
    {"GameOverImprovements", "GameOverImprovements"},
};

class DefenceInterfaceLabelsTest : public DefenceInterfaceTest {
protected:
    // Battle mode brings the turret controls, the loop switches on what normally waits for its own
    // event, and the empty magazine brings both refill buttons and its warning. The game over
    // panel is among them and covers the controls, so a test that needs those clear must hide it
    // again.
    void ShowAll() {
        TheMiner().ActivateBattleMode();
        for (const char* hidden : {"AttackAlert", "BossBar", "WaveClearedMessage", "AchievementBanner", "GameOverPanel"})
            Named(hidden).SetActive(true);
        EmptyMagazine();
        Step();
    }
    // Returns a reference into the manager, so a caller that wants to keep the text across a
    // language switch has to copy it.
    const std::string& Value(const char* key) { return LocalizationManager::Instance->GetLocalizedValue(key); }
    std::string TextOf(const char* object) { return Named(object).GetComponent<cv::Text>()->GetText(); }
};

TEST_F(DefenceInterfaceLabelsTest, EveryLabelShowsItsKeyAndFollowsALanguageSwitch) {
    ShowAll();
    std::vector<std::string> english;
    for (const Label& label : Labels) {
        EXPECT_EQ(TextOf(label.object), Value(label.key)) << label.object;
        // Copied here, because the load below replaces the manager's texts.
        english.push_back(Value(label.key));
    }
    LocalizationManager::Instance->LoadLocalizedText("ru_RU");
    Step();
    for (std::size_t i = 0; i < std::size(Labels); ++i) {
        EXPECT_EQ(TextOf(Labels[i].object), Value(Labels[i].key)) << Labels[i].object;
        // Equality with the new value alone would also pass if the switch had changed nothing; the
        // text must differ from the English one as well.
        EXPECT_NE(TextOf(Labels[i].object), english[i]) << Labels[i].object;
    }
    // Other error lines are left alone; only a key without a translation fails here.
    for (const std::string& line : errors) EXPECT_EQ(line.find("Localization text with key"), std::string::npos) << line;
}

using cv::test::Drawn;
using cv::test::DrawnText;

// The labels, the counts and the banner, in the seven languages: each text stays inside its box at
// 1280 x 720, so none runs into its icon, out of its button or into its neighbours.
TEST_F(DefenceInterfaceLabelsTest, EveryTextFitsItsBoxInEveryLanguage) {
    // Without fonts no text can be measured, so the test is skipped rather than failed.
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    ShowAll();
    StepSeconds(0.5f);  // the messages have grown to their full size
    // With these thresholds 300 days reach the third upgrade, index 2.
    landing.daysRequirementForUpgrade = {100, 200, 300};
    std::vector<SceneObject*> texts{&Named("DayCounter"), &Named("ShelterHpText"), &Named("BulletCountText"),
                                    &Named("AchievementDescription")};
    for (const Label& label : Labels) texts.push_back(&Named(label.object));
    constexpr float Slack = 1.0f;  // pixels of rounding
    for (const char* language : Languages) {
        LocalizationManager::Instance->LoadLocalizedText(language);
        // An upgrade already reached is not announced again, so it is reset for every language;
        // otherwise the banner would keep the text of the first.
        DataBase::DB::Access->SetUpgradeReachedStatus(2, false);
        defence.upgrades->CheckForNewAchievement(300);  // the longest name of the three
        Step();
        for (SceneObject* o : texts) {
            const std::optional<Drawn> drawn = DrawnText(*o);
            // Ends the test on an undrawn text, since the checks below read the measured result.
            ASSERT_TRUE(drawn) << o->Name() << " in " << language;
            const std::string where = o->Name() + " in " + language + ": \"" + o->GetComponent<cv::Text>()->GetText() + "\"";
            // The text may stick out by at most one pixel on each side: in a box from x 100 to 200
            // it has to lie between 99 and 201.
            EXPECT_GE(drawn->text.x, drawn->box.x - Slack) << where;
            EXPECT_LE(drawn->text.x + drawn->text.w, drawn->box.x + drawn->box.w + Slack) << where;
            EXPECT_GE(drawn->text.y, drawn->box.y - Slack) << where;
            EXPECT_LE(drawn->text.y + drawn->text.h, drawn->box.y + drawn->box.h + Slack) << where;
        }
    }
}

// Inside each panel, the texts, bars and icons keep apart.
TEST_F(DefenceInterfaceLabelsTest, ThePartsOfEachPanelKeepApart) {
    ShowAll();
    StepSeconds(0.5f);
    for (const char* panel : {"DayPanel", "BossBar", "ShelterHp", "MagazinePanel", "AchievementBanner", "GameOverWindow"}) {
        // Only direct children are compared; what is nested deeper belongs to its own parent.
        const std::vector<SceneObject*>& parts = Named(panel).Children();
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                // Starting the inner loop at i + 1 compares each pair once and no part with
                // itself. Every child needs a `RectLayout` here.
                const cv::RectF r = parts[i]->GetComponent<cv::RectLayout>()->ScreenRect();
                const cv::RectF q = parts[j]->GetComponent<cv::RectLayout>()->ScreenRect();
                // Two boxes are apart if one ends before the other begins on either axis. Touching
                // is allowed: a box from 0 to 10 and one starting at 10 pass.
                const bool apart = r.x + r.w <= q.x || q.x + q.w <= r.x || r.y + r.h <= q.y || q.y + q.h <= r.y;
                EXPECT_TRUE(apart) << panel << ": " << parts[i]->Name() << " overlaps " << parts[j]->Name();
            }
    }
}

/// Screen shapes of phones held sideways.
class DefenceInterfaceLayoutTest : public DefenceInterfaceLabelsTest, public ::testing::WithParamInterface<Vec2> {};

// Everything a fight can show at once lies on the screen and clear of everything else.
TEST_P(DefenceInterfaceLayoutTest, NothingOverlapsOnAPhoneHeldSideways) {
    // The canvas is resized before anything is shown, so the frames that follow lay it out for
    // this screen.
    Canvas().SetScreenSize(GetParam());
    ShowAll();
    StepSeconds(0.5f);
    // The game over panel is left out on purpose, as it is meant to cover the rest.
    const char* const together[] = {"Wallet", "ShelterHp", "RepairButton", "MagazinePanel", "AmmoEmpty",
                                    "GoldRefillButton", "RaspberylRefillButton", "DayPanel", "AttackAlert",
                                    "BossBar", "WaveClearedMessage", "AchievementBanner", "TurnLeftButton",
                                    "TurnRightButton", "FireButton", "FireLabel", "LeaveBattleButton",
                                    "BossWarning"};
    // The boss bar takes the day panel's place while the boss lives, when the day's timer stands still;
    // the boss's warning takes the wave-cleared message's, days apart.
    const auto takeTurns = [](std::string_view a, std::string_view b) {
        // Accepts the two names in either order, since the loops below may meet them either way
        // round.
        const auto pair = [&](std::string_view x, std::string_view y) { return (a == x && b == y) || (a == y && b == x); };
        return pair("BossBar", "DayPanel") || pair("BossWarning", "WaveClearedMessage");
    };
    const cv::RectF screen{0.0f, 0.0f, GetParam().x, GetParam().y};
    auto rectOf = [&](const char* name) { return Named(name).GetComponent<cv::RectLayout>()->ScreenRect(); };
    for (const char* a : together) {
        const cv::RectF r = rectOf(a);
        // An element may touch the screen's edge but not cross it.
        EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= screen.w && r.y + r.h <= screen.h) << a << " leaves the screen";
        for (const char* b : together) {
            // Comparing the names alphabetically keeps one order of each pair and drops an element
            // paired with itself: "BossBar" meets "Wallet", but "Wallet" does not meet "BossBar"
            // again.
            if (std::string_view(a) >= b || takeTurns(a, b)) continue;
            const cv::RectF q = rectOf(b);
            const bool apart = r.x + r.w <= q.x || q.x + q.w <= r.x || r.y + r.h <= q.y || q.y + q.h <= r.y;
            EXPECT_TRUE(apart) << a << " overlaps " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DefenceScreens, DefenceInterfaceLayoutTest,
                         ::testing::Values(Vec2{1280.0f, 720.0f}, Vec2{2400.0f, 1080.0f}, Vec2{2340.0f, 1080.0f}),
                         [](const ::testing::TestParamInfo<Vec2>& info) {
                             // Whole numbers keep a dot out of the test name, which GoogleTest
                             // would reject: 2400 by 1080 becomes "2400x1080".
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

using cv::test::Rgb;
using cv::test::SavedScreen;

/// The interface drawn over the shelter by the real renderer on a headless 1280 x 720 screen, in a
/// fight that shows everything at once. Set CV_SCREENSHOT_DIR to keep the pictures.
class DefenceInterfaceScreenshotTest : public DefenceInterfaceLabelsTest {
protected:
    DefenceInterfaceScreenshotTest() {
        scenes::BuildShelterScenery(engine);
        // The canvas is drawn as an extra layer over the scenery, and the destructor takes it off
        // again while both still exist.
        shots.Layers().AddLayer(Canvas());
    }
    ~DefenceInterfaceScreenshotTest() override { shots.Layers().RemoveLayer(Canvas()); }

    /// Everything of a hard day: battle mode, the alert near the day's end, the boss at 60 %, the
    /// cleared message, an empty magazine, the shelter at a fifth and the upgrade banner.
    void Fight() {
        ShowAll();
        // `ShowAll` has just switched this panel on, and its shade would darken the whole picture.
        Named("GameOverPanel").SetActive(false);
        defence.wave->Owner().SetActive(false);  // the day's timer stands still near its end
        // The pixel checks depend on this 12 %: they look for the fill at 8 % of the bar and for
        // its empty part at 70 %.
        defence.wave->indicator->SetFillAmount(0.12f);
        defence.wave->ChangeBossHpBarFill(60.0f, 100.0f);
        TheShelter().ChangeHpValue(-80);
        // Low thresholds let 10 days reach the first upgrade, which raises the banner.
        landing.daysRequirementForUpgrade = {10, 20, 30};
        defence.upgrades->CheckForNewAchievement(10);
        StepSeconds(1.0f);
    }
    SavedScreen Shot(const char* name) {
        SavedScreen shot = shots.Take(name);
        // These checks do not stop the test, so a caller asserts the width itself before it
        // samples pixels.
        EXPECT_EQ(shot.Width(), static_cast<int>(Screen.x)) << name;
        EXPECT_EQ(shot.Height(), static_cast<int>(Screen.y)) << name;
        return shot;
    }

    // Cuts the coordinates down to whole pixels; the point must lie inside the picture.
    static Rgb PixelAt(const SavedScreen& shot, float x, float y) { return shot.At(static_cast<int>(x), static_cast<int>(y)); }

    cv::test::HeadlessShots shots{Screen};
};

TEST_F(DefenceInterfaceScreenshotTest, AFightAndTheFallAt1280x720) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    Fight();
    const SavedScreen fight = Shot("defence_fight.png");
    ASSERT_EQ(fight.Width(), static_cast<int>(Screen.x));
    // The day's bar shows the little that is left of it: warm on the left, dark on the right.
    const cv::RectF day = Named("DayBar").GetComponent<cv::RectLayout>()->ScreenRect();
    // Sampled at half the bar's height, clear of its upper and lower border.
    const Rgb left = PixelAt(fight, day.x + day.w * 0.08f, day.y + day.h * 0.5f);
    const Rgb right = PixelAt(fight, day.x + day.w * 0.7f, day.y + day.h * 0.5f);
    EXPECT_GT(left.r, 200) << "the day's fill";
    EXPECT_LT(right.r, 80) << "the day's empty part";

    // The fight left 20 hit points, so this brings the shelter down in the same scene, and both
    // pictures can be compared point by point.
    TheShelter().ChangeHpValue(-30);
    StepSeconds(1.0f);
    const SavedScreen fall = Shot("defence_fall.png");
    ASSERT_EQ(fall.Width(), fight.Width());
    // The fallen shelter's shade lies over everything, its window and its title over the shade.
    const cv::RectF fire = Named("FireButton").GetComponent<cv::RectLayout>()->ScreenRect();
    const Vec2 fireCentre{fire.x + fire.w * 0.5f, fire.y + fire.h * 0.5f};
    // The same point is compared in both pictures, and the shade must take away more than half of
    // its red.
    EXPECT_LT(PixelAt(fall, fireCentre.x, fireCentre.y).r, PixelAt(fight, fireCentre.x, fireCentre.y).r / 2);
    const cv::RectF title = Named("GameOverTitle").GetComponent<cv::RectLayout>()->ScreenRect();
    // Counts bright yellow pixels in the title's box. More than 500 means the letters were really
    // drawn over the shade, not just that the box is in place.
    EXPECT_GT(fall.Count(title, [](Rgb p) { return p.r > 200 && p.g > 150 && p.b < 120; }), 500) << "the title's glyphs";
}

}  // namespace
