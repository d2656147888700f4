// The fight on keys and on a gamepad, as SDL reports them, in the real game scene: every binding works
// its on-screen control's own operation, holds turn and fire at the pace of a held finger, and reaches
// nothing a panel covers; the key hints beside the controls follow the hand last used. The gamepad is
// SDL's virtual one, so its buttons and stick come through the game-controller layer as a real pad's.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>

#include "EventPump.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "InputCommandRunner.h"
#include "Player.h"
#include "ResourcesManager.h"
#include "RunStats.h"
#include "Shelter.h"
#include "core/SceneObject.h"
#include "game/LiveGame.h"
#include "render/Window.h"
#include "ui/GamepadState.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"

namespace {

using cv::SceneObject;

/// Where the console's zone shows the shop and battle buttons.
constexpr cv::Vec2 AtTheConsole{3.41f, -7.41f};

/// A key of the keyboard or a button of the gamepad.
struct Input {
    const char* what;
    SDL_Keycode key;  // SDLK_UNKNOWN for a pad button
    int button;       // SDL_CONTROLLER_BUTTON_INVALID for a key
};
void PrintTo(const Input& i, std::ostream* os) { *os << i.what; }
constexpr Input KeyOf(const char* what, SDL_Keycode key) { return {what, key, SDL_CONTROLLER_BUTTON_INVALID}; }
constexpr Input PadOf(const char* what, int button) { return {what, SDLK_UNKNOWN, button}; }

class BattleKeysTest : public cv::test::LiveGame {
protected:
    BattleKeysTest() {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        cv::KeyboardState::Clear();
        cv::GamepadState::Clear();
        PlaceMiner(AtTheConsole);
        Step(2);
    }
    ~BattleKeysTest() override {
        if (pad) SDL_JoystickClose(pad);
        if (padIndex >= 0) SDL_JoystickDetachVirtual(padIndex);
        Pump();
        cv::GamepadState::Clear();
    }

    /// SDL's virtual gamepad, opened by the event pump as a real one is.
    bool AttachPad() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
        padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                             SDL_CONTROLLER_BUTTON_MAX, 0);
        if (padIndex < 0) return false;
        pad = SDL_JoystickOpen(padIndex);
        Pump();
        return pad != nullptr;
    }
    void Pump() {
        SDL_PumpEvents();
        pump.Poll();
    }
    void Set(const Input& input, bool down) {
        if (input.button != SDL_CONTROLLER_BUTTON_INVALID) {
            SDL_JoystickSetVirtualButton(pad, input.button, down ? 1 : 0);
        } else {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.sym = input.key;
            SDL_PushEvent(&e);
        }
        Pump();
    }
    /// Down, `seconds` of game time, up; then a frame.
    void Hold(const Input& input, float seconds) {
        Set(input, true);
        Step();
        StepSeconds(seconds);
        Set(input, false);
        Step();
    }
    void Tap(const Input& input) { Hold(input, 0.0f); }
    void Stick(float x) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767.0f));
        Pump();
    }
    /// A finger on the named control for `seconds`, through the runner as a player's would go.
    void FingerOn(const char* name, float seconds) {
        app::InputCommand c;
        c.kind = app::InputCommand::Kind::Press;
        c.name = name;
        runner.Run(c);
        Step();
        StepSeconds(seconds);
        c.kind = app::InputCommand::Kind::Release;
        runner.Run(c);
        Step();
    }
    void EnterBattle() {
        Player::Instance->ActivateBattleMode();
        Step();
    }
    bool Shown(const char* name) const {
        SceneObject* o = engine.FindByName(name);
        return o && o->ActiveInHierarchy();
    }
    static float TurretDegrees() { return GunSystem::Gun::Instance->GetTransform().Rotation().Degrees(); }
    static int Magazine() { return GunSystem::Gun::Instance->GetComponent<GunSystem::BulletCountSystem>()->BulletCount(); }
    static void EmptyMagazine() {
        auto* magazine = GunSystem::Gun::Instance->GetComponent<GunSystem::BulletCountSystem>();
        while (magazine->BulletCount() > 0) magazine->UseBullet();
    }
    /// Whether the input is a pad button and the pad could not be attached: the case skips.
    bool NeedsPad(const Input& input) { return input.button != SDL_CONTROLLER_BUTTON_INVALID && !AttachPad(); }

    std::unique_ptr<cv::Window> window = cv::Window::CreateHeadless(1280, 720);
    cv::PointerRouter router;
    app::InputCommandRunner runner{engine, router, [](const std::string&) {}};
    app::EventPump pump{runner, *window};
    SDL_Joystick* pad = nullptr;
    int padIndex = -1;
};

// --- the console: the shop and battle mode ---------------------------------------------------------

class ConsoleKeyTest : public BattleKeysTest, public ::testing::WithParamInterface<Input> {};

TEST_P(ConsoleKeyTest, TheShopKeyOpensTheShopAndFreezesTheGame) {
    if (NeedsPad(GetParam())) GTEST_SKIP() << "no virtual gamepad here";
    ASSERT_TRUE(Shown("ImprovementsButton"));
    Tap(GetParam());
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(engine.GetTime().timeScale, 0.0f);
}

// X stands for both E and R: at the console with an empty magazine, whose refills show outside battle
// mode too, it opens the shop and the shop's panel keeps the refill from taking the same press.
TEST_F(BattleKeysTest, PadXAtTheConsoleOpensTheShopWithoutRefilling) {
    if (!AttachPad()) GTEST_SKIP() << "no virtual gamepad here";
    ResourcesManager::Instance->ChangeGoldValue(2);
    EmptyMagazine();
    Step();
    ASSERT_TRUE(Shown("GoldRefillButton"));
    Tap(PadOf("pad X", SDL_CONTROLLER_BUTTON_X));
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(ResourcesManager::Instance->GoldCount(), 2);
    EXPECT_EQ(Magazine(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ConsoleKeyTest,
                         ::testing::Values(KeyOf("E", SDLK_e), PadOf("pad X", SDL_CONTROLLER_BUTTON_X)));

class BattleToggleTest : public BattleKeysTest, public ::testing::WithParamInterface<Input> {};

TEST_P(BattleToggleTest, TheBattleKeyEntersBattleModeAndTheLeaveKeyLeavesIt) {
    if (NeedsPad(GetParam())) GTEST_SKIP() << "no virtual gamepad here";
    const Input enter = std::string(GetParam().what) == "Q" ? KeyOf("B", SDLK_b) : GetParam();
    Tap(enter);
    ASSERT_TRUE(Player::Instance->BattleMode());
    EXPECT_TRUE(Shown("GunControls"));
    Tap(GetParam());
    EXPECT_FALSE(Player::Instance->BattleMode());
    EXPECT_TRUE(Shown("BattleModeButton")) << "the console's buttons are back";
}

INSTANTIATE_TEST_SUITE_P(Keys, BattleToggleTest,
                         ::testing::Values(KeyOf("B", SDLK_b), KeyOf("Q", SDLK_q),
                                           PadOf("pad Y", SDL_CONTROLLER_BUTTON_Y)));

// --- battle mode: turning and firing held as a finger holds ------------------------------------------

struct HeldControl {
    Input input;
    const char* control;  // the on-screen button it holds
};
void PrintTo(const HeldControl& h, std::ostream* os) { *os << h.input.what; }

class HeldTurnTest : public BattleKeysTest, public ::testing::WithParamInterface<HeldControl> {};

TEST_P(HeldTurnTest, AHeldTurnKeyTurnsAsFarAsAHeldFinger) {
    if (NeedsPad(GetParam().input)) GTEST_SKIP() << "no virtual gamepad here";
    EnterBattle();
    const float start = TurretDegrees();
    FingerOn(GetParam().control, 0.4f);
    const float byFinger = TurretDegrees() - start;
    ASSERT_GT(std::abs(byFinger), 10.0f) << "the finger turned it";
    GunSystem::Gun::Instance->GetTransform().SetRotation(cv::Quat::FromDegrees(start));
    Step();
    Hold(GetParam().input, 0.4f);
    const float byKey = TurretDegrees() - start;
    EXPECT_NEAR(byKey, byFinger, 2.0f * GunSystem::Gun::Instance->step + 0.01f) << "the same step and tact";
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldTurnTest,
                         ::testing::Values(HeldControl{KeyOf("Left", SDLK_LEFT), "TurnLeftButton"},
                                           HeldControl{KeyOf("A", SDLK_a), "TurnLeftButton"},
                                           HeldControl{KeyOf("Right", SDLK_RIGHT), "TurnRightButton"},
                                           HeldControl{KeyOf("D", SDLK_d), "TurnRightButton"},
                                           HeldControl{PadOf("d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT), "TurnLeftButton"},
                                           HeldControl{PadOf("d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT), "TurnRightButton"}));

TEST_F(BattleKeysTest, TheLeftStickTurnsTheTurretItsWayAndNotAtRest) {
    if (!AttachPad()) GTEST_SKIP() << "no virtual gamepad here";
    EnterBattle();
    const float start = TurretDegrees();
    Stick(0.15f);  // within the stick's wobble
    StepSeconds(0.3f);
    EXPECT_NEAR(TurretDegrees(), start, 0.01f);
    Stick(-0.9f);
    StepSeconds(0.3f);
    const float left = TurretDegrees();
    EXPECT_GT(left - start, 10.0f) << "pushed left: counterclockwise";
    Stick(0.9f);
    StepSeconds(0.3f);
    EXPECT_LT(TurretDegrees(), left) << "pushed right: back clockwise";
    Stick(0.0f);
    const float stopped = TurretDegrees();
    StepSeconds(0.2f);
    EXPECT_NEAR(TurretDegrees(), stopped, 0.01f) << "let go, it stops";
}

class HeldFireTest : public BattleKeysTest, public ::testing::WithParamInterface<Input> {};

TEST_P(HeldFireTest, AHeldFireKeyFiresAsFastAsTheGunReloads) {
    if (NeedsPad(GetParam())) GTEST_SKIP() << "no virtual gamepad here";
    EnterBattle();
    const int before = RunStats::ShotsFired();
    Tap(GetParam());
    EXPECT_EQ(RunStats::ShotsFired(), before + 1) << "a tap fires once, on the press";
    EXPECT_EQ(Magazine(), 19);
    StepSeconds(1.0f);
    Hold(GetParam(), 2.0f);
    // One shot on the press, then one each 0.5 s reload, each ready shot waiting for the next tick.
    EXPECT_GE(RunStats::ShotsFired(), before + 1 + 4);
    EXPECT_LE(RunStats::ShotsFired(), before + 1 + 5);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldFireTest,
                         ::testing::Values(KeyOf("F", SDLK_f), KeyOf("Up", SDLK_UP), KeyOf("W", SDLK_w),
                                           KeyOf("Return", SDLK_RETURN), PadOf("pad A", SDL_CONTROLLER_BUTTON_A)));

// --- refill and repair ----------------------------------------------------------------------------------

struct Wallet {
    int gold;
    int raspberyl;
};

class RefillKeyTest : public BattleKeysTest, public ::testing::WithParamInterface<Input> {};

TEST_P(RefillKeyTest, TheRefillKeyPaysGoldFirstAndRaspberylWithoutGold) {
    if (NeedsPad(GetParam())) GTEST_SKIP() << "no virtual gamepad here";
    EnterBattle();
    ResourcesManager& wallet = *ResourcesManager::Instance;
    const struct {
        Wallet before;
        Wallet after;
        int magazine;
    } cases[] = {
        {{1, 1}, {0, 1}, 20},  // gold first
        {{0, 1}, {0, 0}, 20},  // raspberyl without gold
        {{0, 0}, {0, 0}, 0},   // neither: nothing
    };
    for (const auto& c : cases) {
        wallet.ChangeGoldValue(c.before.gold - wallet.GoldCount());
        wallet.ChangeRaspberylValue(c.before.raspberyl - wallet.RaspberylCount());
        EmptyMagazine();
        Step();
        Tap(GetParam());
        EXPECT_EQ(wallet.GoldCount(), c.after.gold) << c.before.gold << " gold, " << c.before.raspberyl << " raspberyl";
        EXPECT_EQ(wallet.RaspberylCount(), c.after.raspberyl) << c.before.gold << " gold, " << c.before.raspberyl;
        EXPECT_EQ(Magazine(), c.magazine) << c.before.gold << " gold, " << c.before.raspberyl << " raspberyl";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, RefillKeyTest,
                         ::testing::Values(KeyOf("R", SDLK_r), PadOf("pad X", SDL_CONTROLLER_BUTTON_X)));

class RepairKeyTest : public BattleKeysTest, public ::testing::WithParamInterface<Input> {};

TEST_P(RepairKeyTest, TheRepairKeyBuysFortyHitPointsForOneSapphire) {
    if (NeedsPad(GetParam())) GTEST_SKIP() << "no virtual gamepad here";
    EnterBattle();
    Shelter::Instance->ChangeHpValue(-50);
    ResourcesManager::Instance->ChangeSapphireValue(1);
    Step();
    Tap(GetParam());
    EXPECT_EQ(Shelter::Instance->Hp(), 90.0f);
    EXPECT_EQ(ResourcesManager::Instance->SapphireCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, RepairKeyTest,
                         ::testing::Values(KeyOf("H", SDLK_h), PadOf("pad right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)));

// --- nothing under a panel, and the hints ------------------------------------------------------------------

TEST_F(BattleKeysTest, UnderThePausePanelNoKeyFiresTurnsOrRepairs) {
    EnterBattle();
    Shelter::Instance->ChangeHpValue(-50);
    ResourcesManager::Instance->ChangeSapphireValue(1);
    Tap(KeyOf("Escape", SDLK_ESCAPE));
    StepSeconds(0.2f);
    ASSERT_TRUE(Shown("PausePanel"));
    const int shots = RunStats::ShotsFired();
    const float turret = TurretDegrees();
    // Pausing freezes game time; the keys would still act in the frame.
    Hold(KeyOf("F", SDLK_f), 0.3f);
    Hold(KeyOf("Left", SDLK_LEFT), 0.3f);
    Tap(KeyOf("H", SDLK_h));
    Tap(KeyOf("B", SDLK_b));
    EXPECT_EQ(RunStats::ShotsFired(), shots);
    EXPECT_NEAR(TurretDegrees(), turret, 0.01f);
    EXPECT_EQ(Shelter::Instance->Hp(), 50.0f);
    EXPECT_TRUE(Player::Instance->BattleMode());
}

TEST_F(BattleKeysTest, AFireKeyStillHeldFromClosingAPanelDoesNotFire) {
    EnterBattle();
    Tap(KeyOf("Escape", SDLK_ESCAPE));
    StepSeconds(0.2f);
    ASSERT_TRUE(Shown("PausePanel"));
    Set(KeyOf("Return", SDLK_RETURN), true);  // resumes the game and stays down
    StepSeconds(1.0f);
    ASSERT_FALSE(Shown("PausePanel"));
    EXPECT_EQ(RunStats::ShotsFired(), 0);
    Set(KeyOf("Return", SDLK_RETURN), false);
}

TEST_F(BattleKeysTest, TheHintsShowTheKeysOrThePadButtonsOfTheHandLastUsed) {
    const bool withPad = AttachPad();
    SceneObject& shop = *engine.FindByName("ImprovementsButton");
    SceneObject& hint = *shop.FindChild("KeyHint");
    const auto shows = [&](const char* cap) { return hint.FindChild(cap)->ActiveInHierarchy(); };
    EXPECT_FALSE(shows("KeyCap"));
    EXPECT_FALSE(shows("PadCap")) << "a new game shows none";
    Tap(KeyOf("Left Shift", SDLK_LSHIFT));
    EXPECT_TRUE(shows("KeyCap"));
    EXPECT_FALSE(shows("PadCap"));
    if (withPad) {
        Tap(PadOf("d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN));
        EXPECT_FALSE(shows("KeyCap"));
        EXPECT_TRUE(shows("PadCap"));
    }
    FingerOn("DayPanel", 0.0f);  // a touch where no control is
    EXPECT_FALSE(shows("KeyCap"));
    EXPECT_FALSE(shows("PadCap"));
}

}  // namespace
