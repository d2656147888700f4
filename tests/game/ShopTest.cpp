/*
 * Plays the shop as a person would, with touches and keys sent to a built game scene, and reads
 * the outcome from the wallet, the services, the labels and the time scale. A test usually fills
 * the wallet, opens the shop, taps a step and then the accept button, with at least one frame
 * after a tap. Time scale, keyboard state and data folder are shared by the whole process, so the
 * fixture puts them back when a test ends. Further fixtures repeat the same path over prices,
 * effects and screen sizes, draw a real picture to count coloured pixels, and measure the texts in
 * seven languages.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "Boost.h"
#include "support/KeyTaps.h"
#include "support/ShippedData.h"
#include "BoostSelectionFrame.h"
#include "Camera/CameraShake.h"
#include "ControlPanel.h"
#include "DataBase/DB.h"
#include "DrawnText.h"
#include "FadeAnimation.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "HeadlessShots.h"
#include "Improvements.h"
#include "Localization/LocalizationManager.h"
#include "PlayerTestScene.h"
#include "ResourcesManager.h"
#include "Shelter.h"
#include "TimeManager.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Time.h"
#include "platform/DataFolder.h"
#include "render/SpriteRenderer.h"
#include "scenes/LanguageService.h"
#include "scenes/ShelterScenery.h"
#include "scenes/ShopInterface.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/FocusNavigator.h"
#include "ui/Image.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace {

namespace fs = std::filesystem;
using cv::SceneObject;
using cv::Vec2;
using Localization::LocalizationManager;

// Two thirds of the 1080-pixel reference height, so 110 reference pixels come to about 73 here.
// The layout tests replace it with their own size.
constexpr Vec2 Screen{1280.0f, 720.0f};

using cv::test::ShippedData;

/// The game scene's miner, controls and wallet, a shelter and a bare turret, and the shop bound to
/// the control panel's button, on a 1280 x 720 screen in English.
class ShopTest : public cv::test::PlayerTestScene {
protected:
    // Press and release carry this same id, so the router can take them as one finger.
    static constexpr int64_t Finger = 3;

    // The old root is saved in the initialiser list, before the body points the data folder at the
    // shipped files; saved any later, the destructor would put back the wrong folder.
    ShopTest() : previousRoot_(cv::DataFolder::Root()) {
        cv::DataFolder::SetRoot(ShippedData());
        // Stored before the language service is built, so that English is already the stored
        // choice when the service starts.
        store.SetString(LocalizationManager::LanguageKey, "en_US");
        {
            // Language service, cache entry and database get a scope that closes before the next
            // one opens, so they exist before the miner, the shelter and the shop are built.
            cv::BuildScope scope(engine);
            scenes::BuildLanguageService(engine);
            engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
            engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);
        }
        {
            cv::BuildScope scope(engine);
            // Must come first in this scope: the shelter takes its camera shake from the rig, and
            // the shop takes the rig's canvas, player and opening button.
            rig = scenes::BuildMinerAndEconomy(engine);
            shelter = &BareShelter();
            SceneObject& turret = engine.CreateObject("Turret");
            turret.AddComponent<cv::SpriteRenderer>();
            turret.AddComponent<GunSystem::BulletCountSystem>();
            gun = &turret.AddComponent<GunSystem::Gun>();
            slowMotion = &engine.CreateObject("TimeManager").AddComponent<TimeManager>();
            // The list in the last argument names the objects the shop switches off while it is
            // open and on again after closing. Slow motion is in it because it would otherwise
            // raise the time scale during the pause.
            shop = scenes::BuildShopInterface(engine, *rig.canvas,
                                              {rig.player, rig.improvementsButton->GetComponent<cv::Button>(),
                                               {&slowMotion->Owner()}});
        }
        // The synthesised sounds are made by the full build; a bare test build plays a clip of its own.
        if (!Shop().lockedSound->Clip())
            Shop().lockedSound->SetClip(cv::AudioClip::FromFloat("locked", std::vector<float>(4410, 0.2f), 1, 44100));
        // The size can be set only once the canvas exists. Two frames then run before the test
        // body, which takes its touch points from the rectangles on screen.
        Canvas().SetScreenSize(Screen);
        Step(2);
    }
    // Many tests end with the shop still open and so with a time scale of 0; without this reset
    // the next test in the process would start frozen. A key left down or the changed data root
    // would leak in the same way.
    ~ShopTest() override {
        cv::KeyboardState::Clear();
        cv::Time::SetTimeScale(1.0f);
        cv::DataFolder::SetRoot(previousRoot_);
    }

    /// A shelter with the displays it writes, none of them on screen.
    Shelter& BareShelter() {
        auto& s = engine.CreateObject("Shelter").AddComponent<Shelter>();
        s.cameraShake = rig.camera->GetComponent<CameraShake>();
        s.hpBar = &engine.CreateObject("HpBar").AddComponent<cv::Image>();
        s.hpText = &engine.CreateObject("HpText").AddComponent<cv::Text>();
        s.brokenGlass = &engine.CreateObject("BrokenGlass");
        s.gameOverPanel = &engine.CreateObject("GameOverPanel");
        SceneObject& outline = engine.CreateObject("DamageOutline");
        outline.AddComponent<cv::Image>();
        s.damageOutline = &outline.AddComponent<FadeAnimation>();
        // Starts switched off, so that no damage flash is showing before the shelter is hit.
        outline.SetActive(false);
        return s;
    }

    cv::Canvas& Canvas() { return *rig.canvas->GetComponent<cv::Canvas>(); }
    Improvements& Shop() { return *shop.improvements; }
    ResourcesManager& Wallet() { return *ResourcesManager::Instance; }
    // Dereferences the component at once, so the name must be that of a step's object.
    Boost& BoostOf(const char* name) { return *Named(name).GetComponent<Boost>(); }
    bool Shown(const char* name) { return Named(name).ActiveInHierarchy(); }
    // Activity is read through the parents, so a bought step also gives false while something
    // above its outline is inactive. Ask while the shop is open.
    bool Bought(const char* name) { return Named(name).GetComponent<Boost>()->outline->ActiveInHierarchy(); }
    bool Framed(const char* name) { return Named(name).GetComponent<BoostSelectionFrame>()->frame->ActiveInHierarchy(); }
    bool Pressable(const char* name) { return Named(name).GetComponent<cv::Button>()->IsInteractable(); }
    std::string TextOf(const cv::Ref<cv::Text>& text) { return text->GetText(); }
    std::string Description() { return TextOf(Shop().description); }
    // True only while the clip lasts, so ask right after the tap. The clip made in the constructor
    // has 4410 samples at 44100 Hz, which is 0.1 s.
    bool LockedSoundPlays() { return Shop().lockedSound->IsPlaying(); }

    // Adds to the counts instead of setting them. The tests call it once on an empty wallet, which
    // is why they can treat the arguments as the resulting counts.
    void Fill(int gold, int raspberyl, int sapphire) {
        Wallet().ChangeGoldValue(gold);
        Wallet().ChangeRaspberylValue(raspberyl);
        Wallet().ChangeSapphireValue(sapphire);
    }
    // Gold, raspberyl, sapphire: the same order as PriceOf and Fill, so prices and counts can be
    // compared or passed on index by index.
    std::array<int, 3> Counts() { return {Wallet().GoldCount(), Wallet().RaspberylCount(), Wallet().SapphireCount()}; }
    std::array<int, 3> PriceOf(const char* name) {
        const Boost& b = BoostOf(name);
        return {b.goldCost, b.raspberylCost, b.sapphireCost};
    }

    Vec2 CentreOf(const char* name) {
        const cv::RectF r = Named(name).GetComponent<cv::RectLayout>()->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    /// A finger down and up on the element's centre, then a frame.
    void Tap(const char* name) {
        // The name only supplies the place. The router decides what lies on top there, so tapping
        // a button covered by the panel reaches the panel, which one test relies on.
        const Vec2 at = CentreOf(name);
        router.PointerDown(Finger, at);
        router.PointerUp(Finger, at);
        Step();
    }
    /// The shop's button, as the control panel's zone shows it, pressed.
    void Open() {
        // The button has to be active before the tap, since the miner has not been walked to the
        // console that would bring it up.
        ControlPanel::Instance->SetControlButtonsActive(true);
        Tap("ImprovementsButton");
        Step();  // the buttons' first frame
    }
    // Needs the open shop. A refusal is not reported here, so callers look at the counts, the
    // outline or the locked sound afterwards.
    void Buy(const char* name) {
        Tap(name);
        Tap("ShopAcceptButton");
    }

    cv::PointerRouter router;
    cv::Ref<Shelter> shelter;
    cv::Ref<GunSystem::Gun> gun;
    cv::Ref<TimeManager> slowMotion;
    scenes::ShopHandles shop;

private:
    // Holds the data folder from before the test until the destructor restores it.
    fs::path previousRoot_;
};

TEST_F(ShopTest, TheShopStopsTheGameWhileOpenAndItsCloseControlLetsItRunAndHidesIt) {
    ASSERT_FALSE(Shown("ShopPanel"));
    Open();
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f);
    const Vec2 minerAt = TheMiner().GetTransform().Position();
    // The stick stays pushed for ten frames; with time stopped the miner must not move at all,
    // hence the exact comparison below.
    HoldStick({1.0f, 0.0f});
    Step(10);
    EXPECT_EQ(TheMiner().GetTransform().Position().x, minerAt.x) << "the miner stands still behind the shop";

    Tap("ShopCloseButton");
    // The game runs again within the tap's own frame, while the panel still has its fade-out
    // ahead.
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
    Step(20);  // the frame-counted fade-out
    EXPECT_FALSE(Shown("ShopPanel"));
}

// Slow motion climbs the time scale back towards 1 every frame; the open shop holds it off.
TEST_F(ShopTest, SlowMotionCannotLiftTheShopsFreeze) {
    Open();
    // A second of frames gives slow motion many chances to raise the scale, where a single frame
    // might show no change.
    StepSeconds(1.0f);
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(slowMotion->Owner().ActiveSelf());
    Tap("ShopCloseButton");
    Step(20);
    EXPECT_TRUE(slowMotion->Owner().ActiveSelf());
}

/// The object is the root or lies under it; false for none.
bool Under(const SceneObject* object, const SceneObject& root) {
    // Climbs from the object through its parents, so a label inside a button counts as the button.
    // A null object never enters the loop.
    for (const SceneObject* o = object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

// Also on the wallet's strip at the top, which the panel leaves unshaded.
TEST_F(ShopTest, ClosingWhileThePanelStillFadesInHidesIt) {
    Open();
    ASSERT_EQ(cv::Time::TimeScale(), 0.0f);
    // Open has run only two frames, so this tap lands in the middle of the fade-in.
    Tap("ShopCloseButton");
    // Long enough for a fade-in that was not called off to finish and leave the panel showing.
    Step(30);
    EXPECT_FALSE(Shown("ShopPanel"));
}

// The opener pressed by a key while the last close still fades the panel out.
TEST_F(ShopTest, OpeningAgainDuringTheFadeOutKeepsThePanel) {
    Open();
    Step(30);
    Tap("ShopCloseButton");
    Step(2);
    ASSERT_TRUE(Shown("ShopPanel"));
    // Pressed directly, because a touch at that place would go to the panel lying over the button.
    rig.improvementsButton->GetComponent<cv::Button>()->Press();
    // Longer than the fade-out needs, so an old fade left running would have hidden the panel by
    // now.
    Step(30);
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f);
}

TEST_F(ShopTest, ThePanelTakesTheTouchesMeantForTheGameBeneath) {
    Open();
    // The router may answer with a child of the element or with nothing at all, so the check
    // follows the parents instead of comparing two objects.
    for (const char* beneath : {"BattleModeButton", "Joystick", "Wallet"})
        EXPECT_FALSE(Under(router.ElementAt(CentreOf(beneath)), Named(beneath))) << beneath;
    Tap("BattleModeButton");
    EXPECT_FALSE(TheMiner().BattleMode());
}

// The chains follow their kinds; the drill's has one step per drill picture after the first.
TEST_F(ShopTest, EachChainHoldsItsOwnButtonsInOrderAndOnlyTheFirstStartsPressable) {
    Open();
    // Listed in the order of Improvements::Kinds, because the loop matches chain k with Kinds[k].
    // A new kind needs its place in both.
    const std::vector<std::vector<cv::Ref<Boost>>*> chains{&Shop().shelterHpBoosts,      &Shop().speedBoosts,
                                                           &Shop().drillBoosts,          &Shop().bulletPowerBoosts,
                                                           &Shop().gunRotateSpeedBoosts, &Shop().gunReloadingSpeedBoosts};
    for (std::size_t k = 0; k < chains.size(); ++k) {
        ASSERT_FALSE(chains[k]->empty());
        for (std::size_t i = 0; i < chains[k]->size(); ++i) {
            const Boost& b = *(*chains[k])[i];
            EXPECT_EQ(b.boostType, Improvements::Kinds[k]);
            // Ids start again from 0 in each chain, while object names count from 1: SpeedBoost1
            // has id 0.
            EXPECT_EQ(b.id, i);
            EXPECT_EQ(b.description, LocalizationManager::Instance->GetLocalizedValue(b.boostType));
            EXPECT_EQ(b.button->IsInteractable(), i == 0) << b.Owner().Name();
            EXPECT_FALSE(b.outline->ActiveInHierarchy());
        }
    }
    EXPECT_EQ(Shop().drillBoosts.size(), TheMiner().drills.size() - 1);
}

TEST_F(ShopTest, SpeedThenDrillWithEnoughResourcesTakeTheirPricesAndApplyTheirEffects) {
    const std::array<int, 3> speed = PriceOf("SpeedBoost1");
    const std::array<int, 3> drill = PriceOf("DrillBoost1");
    // Exactly both prices plus one sapphire. The spare one shows that a purchase subtracts its
    // price and does not simply empty the wallet.
    Fill(speed[0] + drill[0], speed[1] + drill[1], speed[2] + drill[2] + 1);
    Open();

    Buy("SpeedBoost1");
    EXPECT_EQ(Counts(), (std::array<int, 3>{drill[0], drill[1], drill[2] + 1}));
    EXPECT_FLOAT_EQ(Shop().CurrentSpeedBoost(), Shop().boostValue);
    EXPECT_TRUE(Bought("SpeedBoost1"));
    EXPECT_FALSE(Pressable("SpeedBoost1"));
    EXPECT_TRUE(Pressable("SpeedBoost2"));
    EXPECT_EQ(Description(), BoostOf("SpeedBoost1").description) << "the bought one's text stays";

    Buy("DrillBoost1");
    EXPECT_EQ(Counts(), (std::array<int, 3>{0, 0, 1}));
    // The drill starts at power 1 and gains 2 with a step, so the first step gives 3.
    EXPECT_EQ(TheMiner().DrillPower(), 3);
    EXPECT_EQ(TheMiner().DrillLevel(), 1);
    EXPECT_EQ(TheMiner().drillSR->Picture(), TheMiner().drills[1]);
    EXPECT_TRUE(Pressable("DrillBoost2"));
    // Buying in one chain must not open steps in another: only one speed step is bought, so the
    // third stays locked.
    EXPECT_FALSE(Pressable("SpeedBoost3"));
    EXPECT_FALSE(LockedSoundPlays());
    EXPECT_EQ(Shop().BoughtCount("speed"), 1);
    EXPECT_EQ(Shop().BoughtCount("drill"), 1);
    EXPECT_EQ(Shop().BoughtCount("gunPower"), 0);
    EXPECT_EQ(TextOf(Wallet().goldCountText), "0") << "the preview has gone with the purchase";
}

// The first step of the other four chains: each reaches its own service.
struct EffectCase {
    // Name of the step's object, used both to read its price and to tap it.
    const char* button;
    // Key for BoughtCount, and also the test's name, so it may hold only characters that
    // GoogleTest accepts there.
    const char* kind;
    // Receives both services, though a case looks at just one, so that the four cases share one
    // signature.
    std::function<bool(const Shelter&, const GunSystem::Gun&)> applied;
};

class ShopEffectTest : public ShopTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ShopEffectTest, TheFirstStepOfEachChainAppliesItsEffect) {
    // The wallet gets exactly the price, so a full payment leaves three zeros and an overcharge or
    // undercharge shows at once.
    const std::array<int, 3> price = PriceOf(GetParam().button);
    Fill(price[0], price[1], price[2]);
    Open();
    Buy(GetParam().button);
    EXPECT_EQ(Counts(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(GetParam().applied(*shelter, *gun));
    EXPECT_EQ(Shop().BoughtCount(GetParam().kind), 1);
}

// 120, 3 and 1.25 are exact as numbers and can be compared with ==. 0.4 has no exact binary form,
// so the reload time is allowed to be off by a millionth.
INSTANTIATE_TEST_SUITE_P(
    Chains, ShopEffectTest,
    ::testing::Values(EffectCase{"ShelterHpBoost1", "shelterHP", [](const Shelter& s, const GunSystem::Gun&) { return s.defaultHp == 120.0f; }},
                      EffectCase{"GunPowerBoost1", "gunPower", [](const Shelter&, const GunSystem::Gun& g) { return g.Damage() == 3; }},
                      EffectCase{"GunRotateBoost1", "gunRotateSpeed", [](const Shelter&, const GunSystem::Gun& g) { return g.speed == 1.25f; }},
                      EffectCase{"GunReloadBoost1", "gunReloadingSpeed",
                                 [](const Shelter&, const GunSystem::Gun& g) { return std::abs(g.reloadTime - 0.4f) < 1e-6f; }}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST_F(ShopTest, OneSapphireTooFewRefusesThePurchaseWithTheLockedSoundAndKeepsThePreview) {
    const std::array<int, 3> price = PriceOf("ShelterHpBoost1");
    // With a sapphire price of 0 the wallet could not be one short, and the test would prove
    // nothing.
    ASSERT_GT(price[2], 0);
    Fill(price[0], price[1], price[2] - 1);
    Open();
    Buy("ShelterHpBoost1");
    EXPECT_TRUE(LockedSoundPlays());
    EXPECT_EQ(Counts(), (std::array<int, 3>{price[0], price[1], price[2] - 1}));
    EXPECT_EQ(shelter->defaultHp, 100.0f);
    EXPECT_FALSE(Bought("ShelterHpBoost1"));
    EXPECT_FALSE(Pressable("ShelterHpBoost2"));
    EXPECT_EQ(Shop().BoughtCount("shelterHP"), 0);
    // A refusal keeps the selection, so the price stays in view. Had the price been 2, the label
    // would read 1 followed by a red 2.
    EXPECT_EQ(Shop().Selection(), &BoostOf("ShelterHpBoost1"));
    EXPECT_EQ(TextOf(Wallet().sapphireCountText), std::to_string(price[2] - 1) + " -<color=red>" + std::to_string(price[2]) + "</color>");
}

TEST_F(ShopTest, AcceptWithoutASelectionAndASecondAcceptAfterAPurchasePlayTheLockedSound) {
    // Plenty of each resource, so a refusal here can only come from the missing selection.
    Fill(100, 100, 100);
    Open();
    Tap("ShopAcceptButton");
    EXPECT_TRUE(LockedSoundPlays());
    EXPECT_EQ(Counts(), (std::array<int, 3>{100, 100, 100}));

    // The first refusal's clip may still be playing and would make the check after the purchase
    // fail.
    Shop().lockedSound->Stop();
    Buy("SpeedBoost1");
    EXPECT_FALSE(LockedSoundPlays());
    const std::array<int, 3> after = Counts();
    // The purchase has ended the selection, so this accept has nothing to buy; it must neither
    // charge again nor open a further step.
    Tap("ShopAcceptButton");
    EXPECT_TRUE(LockedSoundPlays());
    EXPECT_EQ(Counts(), after);
    EXPECT_EQ(Shop().BoughtCount("speed"), 1);
}

TEST_F(ShopTest, TheReturnKeyBuysTheSelectionWhileTheShopIsOpen) {
    Fill(100, 100, 100);
    Open();
    Tap("SpeedBoost1");
    cv::KeyboardState::SetKey("Return", true);
    // The shop sees the key only in a frame, so one runs between press and release.
    Step();
    cv::KeyboardState::SetKey("Return", false);
    EXPECT_EQ(Shop().BoughtCount("speed"), 1);
    EXPECT_EQ(shop.acceptButton.Get(), Named("ShopAcceptButton").GetComponent<cv::Button>());
    EXPECT_EQ(shop.closeButton.Get(), Named("ShopCloseButton").GetComponent<cv::Button>());
}

// Without a pointer: the arrows reach an item and Return on it only selects it (the buy shortcut
// waits); Return on the framed buy button buys it.
TEST_F(ShopTest, TheArrowsAndReturnSelectAndBuyWithoutAPointer) {
    Fill(100, 100, 100);
    Open();
    Step(20);  // the panel's fade-in
    const cv::FocusNavigator* navigator = Named("ShopPanel").GetComponent<cv::FocusNavigator>();
    ASSERT_NE(navigator, nullptr);
    // Gives a word when nothing has the focus, so a failed check prints it and no null is
    // followed.
    const auto focused = [&] { return navigator->Focused() ? navigator->Focused()->Owner().Name() : "nothing"; };
    // Runs frames through the callback as the keys are tapped, so focus can move before the next
    // key arrives.
    const auto keys = [this](const std::string& k) { cv::test::TapKeys(k, [this] { Step(); }); };
    keys("Down Down");  // the first row's first step, then the speed row's
    ASSERT_EQ(focused(), "SpeedBoost1");
    keys("Return");
    EXPECT_TRUE(Framed("SpeedBoost1"));
    EXPECT_EQ(Shop().BoughtCount("speed"), 0) << "the buy shortcut took the press as well";
    keys("Right");
    ASSERT_EQ(focused(), "ShopAcceptButton");
    keys("Return");
    EXPECT_EQ(Shop().BoughtCount("speed"), 1);
}

TEST_F(ShopTest, TheLockedSoundKeepsQuietWithSoundEffectsOff) {
    // The accept below has no selection and would normally sound, so silence can come only from
    // this setting.
    DataBase::DB::Access->SetIsSFXOn(false);
    Open();
    Tap("ShopAcceptButton");
    EXPECT_FALSE(LockedSoundPlays());
}

TEST_F(ShopTest, ALockedStepCannotBeSelected) {
    // The wallet could pay for the step, so only its lock stands in the way.
    Fill(100, 100, 100);
    Open();
    const std::string defaultText = Description();
    Tap("SpeedBoost2");
    EXPECT_EQ(Description(), defaultText);
    EXPECT_EQ(Shop().Selection(), nullptr);
}

TEST_F(ShopTest, SelectingAnotherStepShowsOnlyItsPriceAndZeroCostsAreNotPreviewed) {
    Fill(20, 20, 20);
    Open();
    // Selected first so that its sapphire price is on show and has to vanish when the speed step
    // takes over.
    Tap("ShelterHpBoost1");  // gold and sapphire
    Tap("SpeedBoost1");      // gold only
    const std::array<int, 3> price = PriceOf("SpeedBoost1");
    // The test depends on this step costing gold alone; a change in the shipped prices stops it
    // here and not at a misleading label.
    ASSERT_EQ(price[1], 0);
    ASSERT_EQ(price[2], 0);
    EXPECT_EQ(TextOf(Wallet().goldCountText), "20 -<color=red>" + std::to_string(price[0]) + "</color>");
    EXPECT_EQ(TextOf(Wallet().raspberylCountText), "20");
    EXPECT_EQ(TextOf(Wallet().sapphireCountText), "20");
    EXPECT_EQ(Description(), BoostOf("SpeedBoost1").description);
    EXPECT_TRUE(Framed("SpeedBoost1"));
    EXPECT_FALSE(Framed("ShelterHpBoost1")) << "only the selection wears the frame";
    Tap("ShopAcceptButton");
    EXPECT_FALSE(Framed("SpeedBoost1")) << "a purchase ends the selection";
}

struct ZeroPriceCase {
    // The resource whose price is 0; it serves only as the test's name.
    const char* kind;
    std::array<int, 3> price;  // gold, raspberyl, sapphire
};

class ZeroPriceTest : public ShopTest, public ::testing::WithParamInterface<ZeroPriceCase> {};

// A designer's price of 0 in one kind leaves that count as it is while the other two show their
// prices; the purchase still goes through.
TEST_P(ZeroPriceTest, APriceOfZeroInOneKindIsNotPreviewed) {
    // Overwrites the built step's prices before it is selected, since the preview is made from
    // them on selection.
    Boost& step = BoostOf("GunPowerBoost1");
    step.goldCost = GetParam().price[0];
    step.raspberylCost = GetParam().price[1];
    step.sapphireCost = GetParam().price[2];
    Fill(20, 20, 20);
    Open();
    Tap("GunPowerBoost1");
    const cv::Ref<cv::Text> counts[] = {Wallet().goldCountText, Wallet().raspberylCountText, Wallet().sapphireCountText};
    for (std::size_t kind = 0; kind < 3; ++kind) {
        const int price = GetParam().price[kind];
        // For prices 2, 0, 4 the labels show 20 with a red 2, a plain 20, and 20 with a red 4; the
        // purchase then leaves 18, 20 and 16.
        EXPECT_EQ(TextOf(counts[kind]), price ? "20 -<color=red>" + std::to_string(price) + "</color>" : "20") << kind;
    }
    Tap("ShopAcceptButton");
    EXPECT_TRUE(Bought("GunPowerBoost1"));
    EXPECT_EQ(Counts(), (std::array<int, 3>{20 - GetParam().price[0], 20 - GetParam().price[1], 20 - GetParam().price[2]}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZeroPriceTest,
                         ::testing::Values(ZeroPriceCase{"Gold", {0, 3, 4}}, ZeroPriceCase{"Raspberyl", {2, 0, 4}},
                                           ZeroPriceCase{"Sapphire", {2, 3, 0}}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(ShopTest, ClosingRemovesThePreviewRestoresTheDescriptionAndDropsTheSelection) {
    Fill(20, 20, 20);
    Open();
    const std::string defaultText = Description();
    EXPECT_EQ(defaultText, LocalizationManager::Instance->GetLocalizedValue("ShopDefaultDescription"));
    Tap("DrillBoost1");
    // If selecting did not change the text, finding the default text after closing would say
    // nothing.
    ASSERT_NE(Description(), defaultText);
    Tap("ShopCloseButton");
    EXPECT_EQ(Description(), defaultText);
    EXPECT_EQ(TextOf(Wallet().goldCountText), "20");
    EXPECT_EQ(Shop().Selection(), nullptr);
}

TEST_F(ShopTest, TheWholeDrillChainReachesTheLastPictureAndOpensNothingBeyond) {
    Fill(1000, 1000, 1000);
    Open();
    const std::size_t steps = Shop().drillBoosts.size();
    // Must run in order, as a step opens only once the one before it is bought. The temporary
    // string lives until Buy returns, so its c_str() stays valid.
    for (std::size_t i = 1; i <= steps; ++i) Buy(("DrillBoost" + std::to_string(i)).c_str());
    EXPECT_EQ(Shop().BoughtCount("drill"), static_cast<int>(steps));
    // Four steps, for example, would give 1 + 2 * 4 = 9.
    EXPECT_EQ(TheMiner().DrillPower(), 1 + 2 * static_cast<int>(steps));
    EXPECT_EQ(TheMiner().drillSR->Picture(), TheMiner().drills.back());
    for (const cv::Ref<Boost>& b : Shop().drillBoosts) EXPECT_TRUE(b->outline->ActiveInHierarchy());
}

TEST_F(ShopTest, RaisingTheShelterMaximumDoesNotHealItButLaterRepairsFillTheRaisedMaximum) {
    shelter->ChangeHpValue(-50);
    const std::array<int, 3> price = PriceOf("ShelterHpBoost1");
    // The two sapphires beyond the price are left for the two repairs after closing.
    Fill(price[0], price[1], price[2] + 2);
    Open();
    Buy("ShelterHpBoost1");
    EXPECT_EQ(shelter->defaultHp, 120.0f);
    EXPECT_EQ(shelter->Hp(), 50.0f);
    Tap("ShopCloseButton");
    shelter->RepairShelter();
    shelter->RepairShelter();
    // Up from 50 by 70. Repairs still capped at the old maximum would stop at 100.
    EXPECT_EQ(shelter->Hp(), 120.0f);
}


using cv::test::Rgb;
using cv::test::SavedScreen;

/// The shop drawn over the shelter by the real renderer on a headless 1280 x 720 screen. Set
/// CV_SCREENSHOT_DIR to keep the picture.
class ShopScreenshotTest : public ShopTest {
protected:
    ShopScreenshotTest() {
        scenes::BuildShelterScenery(engine);
        shots.Layers().AddLayer(Canvas());
    }
    // The canvas belongs to the base fixture and the layers to this one. This body runs before
    // either is destroyed, so the canvas is taken off while both still exist.
    ~ShopScreenshotTest() override { shots.Layers().RemoveLayer(Canvas()); }

    /// Pixels of the object's rectangle that pass the test.
    int Count(const SavedScreen& shot, const char* name, bool (*test)(Rgb)) {
        // The test is a plain function pointer, so only lambdas without captures can be passed.
        return shot.Count(Named(name).GetComponent<cv::RectLayout>()->ScreenRect(), test);
    }

    cv::test::HeadlessShots shots{Screen};
};

// Speed I and Drill I bought, the shelter's first step selected with a sapphire short: its price
// shows in red beside the gold and sapphire counts, the bought steps wear their green frames.
TEST_F(ShopScreenshotTest, TheShopWithACostPreviewAt1280x720) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    // Only the gold is worked out from prices. The speed step costs gold alone; the drill step may
    // ask at most 3 raspberyl and no sapphire, or its purchase would be refused.
    Fill(PriceOf("SpeedBoost1")[0] + PriceOf("DrillBoost1")[0] + 5, 3, 0);
    Open();
    Buy("SpeedBoost1");
    Buy("DrillBoost1");
    Tap("ShelterHpBoost1");
    // The taps so far have used only a few frames, so this lets the panel finish fading in before
    // the picture is taken.
    StepSeconds(0.5f);
    const SavedScreen shot = shots.Take("shop_preview.png");
    ASSERT_EQ(shot.Width(), static_cast<int>(Screen.x));
    ASSERT_EQ(shot.Height(), static_cast<int>(Screen.y));
    // Bounds are loose enough to take in blended edge pixels, yet white text passes neither test:
    // its green and blue are too high for red, its red and blue too high for green.
    auto red = [](Rgb p) { return p.r > 200 && p.g < 80 && p.b < 80; };
    auto green = [](Rgb p) { return p.g > 200 && p.r < 170 && p.b < 160; };
    EXPECT_GT(Count(shot, "Wallet", red), 100) << "the red price beside the counts";
    EXPECT_GT(Count(shot, "SpeedBoost1", green), 200) << "the bought frame";
    EXPECT_LT(Count(shot, "GunPowerBoost1", green), 20) << "no frame on what is not bought";
}

namespace layout_checks {

/// Screen shapes of phones held sideways.
class ShopLayoutTest : public ShopTest, public ::testing::WithParamInterface<Vec2> {};

/// Every control of the shop, with the wallet whose counts show the preview.
std::vector<std::string> Controls(const Improvements& shop) {
    // Steps are read from the chains and not from a fixed list, so a step added later is checked
    // as well, locked or not.
    std::vector<std::string> names{"ShopAcceptButton", "ShopCloseButton"};
    for (const auto* chain : {&shop.shelterHpBoosts, &shop.speedBoosts, &shop.drillBoosts, &shop.bulletPowerBoosts,
                              &shop.gunRotateSpeedBoosts, &shop.gunReloadingSpeedBoosts})
        for (const cv::Ref<Boost>& b : *chain) names.push_back(b->Owner().Name());
    return names;
}

bool Overlap(const cv::RectF& a, const cv::RectF& b) {
    // Strict comparisons let boxes touch: one spanning 0 to 100 and one starting at 100 do not
    // overlap, because 100 < 100 is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// On the screen, clear of one another and of the wallet, and each at least a fingertip wide and high.
TEST_P(ShopLayoutTest, EveryControlIsOnScreenApartAndLargeEnoughForAFinger) {
    Canvas().SetScreenSize(GetParam());
    Open();
    // Turns screen pixels back into reference pixels: at a height of 720 the factor is 2/3, so a
    // control needs about 73 pixels to reach 110.
    const float pixelsPerReference = GetParam().y / 1080.0f;
    constexpr float Fingertip = 110.0f;  // reference pixels: 9 mm on a 6-inch phone
    auto rectOf = [&](const std::string& name) { return Named(name).GetComponent<cv::RectLayout>()->ScreenRect(); };
    const std::vector<std::string> controls = Controls(Shop());
    std::vector<std::string> all = controls;
    // These must be on screen and clear of the rest, but are not held to the fingertip size.
    for (const char* other : {"ShopDescriptionPanel", "ShopTitle", "Wallet"}) all.emplace_back(other);
    for (const std::string& a : all) {
        const cv::RectF r = rectOf(a);
        EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= GetParam().x && r.y + r.h <= GetParam().y) << a;
        // Comparing names takes a pair once and skips an element against itself. It relies on the
        // names being unique.
        for (const std::string& b : all)
            if (a < b) {
                EXPECT_FALSE(Overlap(r, rectOf(b))) << a << " and " << b;
            }
    }
    for (const std::string& c : controls) {
        const cv::RectF r = rectOf(c);
        EXPECT_GE(std::min(r.w, r.h) / pixelsPerReference, Fingertip - 0.5f) << c;
    }
    EXPECT_FALSE(Overlap(rectOf("ShopWindow"), rectOf("Wallet"))) << "the preview beside the counts stays in sight";
}

// The width alone names the test, so two screens of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Phones, ShopLayoutTest, ::testing::Values(Vec2{1280.0f, 720.0f}, Vec2{2400.0f, 1080.0f}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

const char* const Languages[] = {"en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR"};

using cv::test::Drawn;
using cv::test::DrawnText;

void ExpectInside(SceneObject& o, const char* language) {
    constexpr float Slack = 1.0f;  // pixels of rounding
    const std::optional<Drawn> drawn = DrawnText(o);
    // Returns from this helper only; the calling test goes on with its next label.
    ASSERT_TRUE(drawn) << o.Name() << " in " << language;
    const std::string where = o.Name() + " in " + language + ": \"" + o.GetComponent<cv::Text>()->GetText() + "\"";
    // The text's rectangle must lie within the box on all four sides. A box from 100 to 300
    // accepts text from 99 to 301.
    EXPECT_GE(drawn->text.x, drawn->box.x - Slack) << where;
    EXPECT_LE(drawn->text.x + drawn->text.w, drawn->box.x + drawn->box.w + Slack) << where;
    EXPECT_GE(drawn->text.y, drawn->box.y - Slack) << where;
    EXPECT_LE(drawn->text.y + drawn->text.h, drawn->box.y + drawn->box.h + Slack) << where;
}

// The title, the chains' names, the controls' labels and every description stay inside their boxes
// at 1280 x 720 in the seven languages.
TEST_F(ShopTest, EveryTextFitsItsBoxInEveryLanguage) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    Open();
    const char* const labels[] = {"ShopTitle",      "ShopAcceptButtonLabel", "ShopCloseButtonLabel", "ShopRowShelter",
                                  "ShopRowSpeed",   "ShopRowDrill",          "ShopRowGunPower",      "ShopRowGunRotate",
                                  "ShopRowGunReload"};
    // One step stands for its chain, because the description depends on the kind alone, and the
    // later steps are locked and could not be selected.
    const std::vector<std::string> firsts{"ShelterHpBoost1", "SpeedBoost1",     "DrillBoost1",
                                          "GunPowerBoost1",  "GunRotateBoost1", "GunReloadBoost1"};
    for (const char* language : Languages) {
        // The language changes while the shop is open; the frame after it lets the labels take and
        // lay out the new text before they are measured.
        LocalizationManager::Instance->LoadLocalizedText(language);
        Step();
        for (const char* label : labels) ExpectInside(Named(label), language);
        for (const std::string& first : firsts) {
            // Selecting again puts the description into the new language. The wallet is empty
            // here, since selecting needs no resources.
            Tap(first.c_str());
            ExpectInside(Named("ShopDescription"), language);
        }
    }
}

}  // namespace layout_checks

}  // namespace
