#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "DrawnText.h"
#include "HeadlessShots.h"
#include "Localization/LocalizationManager.h"
#include "Localization/LocalizedText.h"
#include "NamedObject.h"
#include "Settings/GraphicsQualitySystem.h"
#include "Settings/MusicSystem.h"
#include "Settings/Rumble.h"
#include "Settings/SFX.h"
#include "System/FPSController.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "audio/Audio.h"
#include "audio/AudioSource.h"
#include "audio/NullBackend.h"
#include "core/SceneObject.h"
#include "platform/DataFolder.h"
#include "scenes/LanguageService.h"
#include "scenes/PresentationTemplates.h"
#include "scenes/SettingsPanelBuilder.h"
#include "support/ShippedData.h"
#include "support/GameTest.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Haptics.h"
#include "ui/HapticsRecorder.h"
#include "ui/Image.h"
#include "ui/KeyboardState.h"
#include "ui/Outline.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {

namespace fs = std::filesystem;
using cv::test::SavedScreen;
namespace looks = cv::test::looks;
using cv::SceneObject;
using cv::Vec2;
using DataBase::DB;
using Localization::LocalizationManager;

constexpr Vec2 Screen{1280.0f, 720.0f};
const char* const Languages[] = {"en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR"};
const char* const QualityButtons[] = {"GraphicsLowButton", "GraphicsMediumButton", "GraphicsHighButton"};

using cv::test::ShippedData;

/// The menu's services (language, store, frame rate, music, sound, graphics quality) and the
/// settings panel on a 1280 x 720 canvas, in English, as a launch of the game builds them.
class SettingsPanelTest : public cv::test::GameTest {
protected:
    static constexpr int64_t Finger = 3;

    SettingsPanelTest() : previousRoot_(cv::DataFolder::Root()) {
        cv::DataFolder::SetRoot(ShippedData());
        cv::Audio::Install(std::make_unique<cv::NullBackend>());
        cv::KeyboardState::Clear();
        store.SetString(LocalizationManager::LanguageKey, "en_US");
    }
    ~SettingsPanelTest() override {
        cv::KeyboardState::Clear();
        cv::Audio::Install(nullptr);
        cv::DataFolder::SetRoot(previousRoot_);
    }

    void Launch() {
        {
            cv::BuildScope scope(engine);
            scenes::BuildLanguageService(engine);
            engine.CreateObject("DataBase").AddComponent<DB>(&landing);
            engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
            scenes::BuildFrameRate(engine);
            scenes::BuildMusic(engine, false);
            scenes::BuildSfx(engine);
            scenes::BuildGraphicsQuality(engine);
            canvasObject = &engine.CreateObject("Canvas");
            canvasObject->AddComponent<cv::Canvas>().SetScreenSize(Screen);
            if (menuBehind) {
                // A control of the menu under the panel, covering the screen.
                SceneObject& behind = engine.CreateObject("MenuBehind", canvasObject);
                auto& layout = behind.AddComponent<cv::RectLayout>();
                layout.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                layout.SetSizeDelta({0.0f, 0.0f});
                behind.AddComponent<cv::Image>();
                behind.AddComponent<cv::Button>();
            }
            panel = &scenes::BuildSettingsPanel(engine, *canvasObject);
        }
        Step();
    }
    /// Quits (everything goes, the store included) and launches again from the preference file.
    void RelaunchGame() {
        std::vector<SceneObject*> roots;
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && !o->Parent()) roots.push_back(o.get());
        for (SceneObject* o : roots) engine.Destroy(*o);
        Step();
        Relaunch();
        Launch();
    }
    /// Shows the panel as the menu's settings button does, and lets it fade in.
    void Open() {
        panel->SetActive(true);
        Step(15);
    }

    SceneObject& Named(std::string_view name) { return cv::test::NamedObject(engine, name); }
    cv::RectF RectOf(std::string_view name) { return Named(name).GetComponent<cv::RectLayout>()->ScreenRect(); }
    Vec2 CentreOf(std::string_view name) {
        const cv::RectF r = RectOf(name);
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    /// A finger down and up at the place within one frame.
    void TapAt(Vec2 at) {
        router.PointerDown(Finger, at);
        router.PointerUp(Finger, at);
        Step();
    }
    void Tap(std::string_view name) { TapAt(CentreOf(name)); }
    bool OutlineOn(const char* button) { return Named(std::string(button) + "Outline").GetComponent<cv::Outline>()->Enabled(); }
    bool ToggleOn(const char* toggle) { return Named(toggle).GetComponent<cv::Toggle>()->IsOn(); }

    /// Every text shown under the panel.
    std::vector<cv::Text*> ShownTexts() {
        std::vector<cv::Text*> texts;
        for (const auto& o : engine.Objects()) {
            if (!o->IsAlive() || !o->ActiveInHierarchy()) continue;
            for (const SceneObject* p = o.get(); p; p = p->Parent())
                if (p == panel) {
                    if (cv::Text* text = o->GetComponent<cv::Text>()) texts.push_back(text);
                    break;
                }
        }
        return texts;
    }

    DataBase::GameData landing;
    bool menuBehind = false;
    cv::PointerRouter router;
    SceneObject* canvasObject = nullptr;
    SceneObject* panel = nullptr;

private:
    fs::path previousRoot_;
};

TEST_F(SettingsPanelTest, HiddenAtStartAndShowsTheStoredSettingsWhenFirstShown) {
    store.SetInt("GraphicsQuality", DB::MediumGraphicsQuality);
    store.SetInt("MusicState", 0);
    store.SetInt("BruhMode", 1);
    store.SetInt("FrameRate", 100);  // between stops: the nearest one shows
    menuBehind = true;
    Launch();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(router.ElementAt(CentreOf("MusicToggle")), &Named("MenuBehind")) << "a hidden panel takes no pointer";

    Open();
    EXPECT_FALSE(OutlineOn("GraphicsLowButton"));
    EXPECT_TRUE(OutlineOn("GraphicsMediumButton"));
    EXPECT_FALSE(OutlineOn("GraphicsHighButton"));
    EXPECT_FALSE(ToggleOn("MusicToggle"));
    EXPECT_TRUE(ToggleOn("SoundToggle"));
    EXPECT_TRUE(ToggleOn("JokeModeToggle"));
    EXPECT_FALSE(ToggleOn("VSyncToggle"));
    EXPECT_EQ(Named("FrameRateValue").GetComponent<cv::Text>()->GetText(), "120");
    EXPECT_FLOAT_EQ(Named("FrameRateSlider").GetComponent<cv::Slider>()->Value(), 1.0f);
    EXPECT_EQ(store.GetInt("MusicState", -1), 0) << "showing the stored state writes nothing back";
    EXPECT_EQ(router.ElementAt({10.0f, 10.0f}), nullptr) << "the shade keeps pointers off the menu behind";
}

TEST_F(SettingsPanelTest, StoredSettingsTheGameNeverWritesShowAsTheDefaults) {
    store.SetInt("FrameRate", INT_MIN);
    store.SetInt("GraphicsQuality", INT_MAX);
    store.SetInt("ShakeStrength", -1);
    store.SetInt("MusicState", 5);
    Launch();
    Open();
    EXPECT_EQ(Named("FrameRateValue").GetComponent<cv::Text>()->GetText(), "60");
    EXPECT_FLOAT_EQ(Named("FrameRateSlider").GetComponent<cv::Slider>()->Value(), 0.5f);
    EXPECT_EQ(System::FPSController::TargetFrameRate(), 60);
    EXPECT_TRUE(OutlineOn("GraphicsLowButton"));
    EXPECT_TRUE(OutlineOn("ShakeFullButton"));
    EXPECT_FALSE(ToggleOn("MusicToggle"));
    EXPECT_EQ(errors.size(), 4u) << "one line for each value";
    EXPECT_EQ(store.GetInt("FrameRate", -1), 60) << "mended on disk";
}

/// A switch of the panel, its preference and what it does at once.
struct SwitchCase {
    const char* toggle;
    const char* key;
    bool startsOn;
    /// The switch's effect is on (music playing, sound audible, display sync), or nullptr when the
    /// switch has no effect in the menu.
    bool (*effectOn)();
};

// A music source switched off falls silent at once (whether the build generated the tracks or not).
bool MusicAudible() { return MusicSystem::Instance->BackgroundSource()->Enabled(); }
bool SoundAudible() { return SFX::Instance->Owner().GetComponent<cv::AudioSource>()->Volume() > 0.0f; }
bool DisplaySync() { return System::FPSController::VSyncCount() == 1; }
// A shelter hit reaches the gamepad.
bool RumbleFelt() {
    cv::Haptics::Install(nullptr);
    Rumble::ShelterHit();
    return !dynamic_cast<cv::HapticsRecorder&>(cv::Haptics::Device()).Requests().empty();
}

class SettingsSwitchTest : public SettingsPanelTest, public ::testing::WithParamInterface<SwitchCase> {};

// Each switch flips on a tap, writes its preference at once, acts at once, shows its off picture
// exactly while off, and is still so after the game is closed and launched again.
TEST_P(SettingsSwitchTest, ATapStoresTheSwitchWhichSurvivesARelaunch) {
    const SwitchCase& c = GetParam();
    Launch();
    Open();
    Step(2);
    ASSERT_EQ(ToggleOn(c.toggle), c.startsOn);
    if (c.effectOn) {
        ASSERT_EQ(c.effectOn(), c.startsOn);
    }

    Tap(c.toggle);
    EXPECT_EQ(ToggleOn(c.toggle), !c.startsOn);
    EXPECT_EQ(store.GetInt(c.key, -1), c.startsOn ? 0 : 1);
    if (c.effectOn) {
        EXPECT_EQ(c.effectOn(), !c.startsOn) << "applied at once";
    }
    Step();
    EXPECT_EQ(Named(c.toggle).Children().front()->ActiveSelf(), c.startsOn) << "the off picture";

    RelaunchGame();
    EXPECT_EQ(store.GetInt(c.key, -1), c.startsOn ? 0 : 1);
    Open();
    EXPECT_EQ(ToggleOn(c.toggle), !c.startsOn);
    if (c.effectOn) {
        EXPECT_EQ(c.effectOn(), !c.startsOn) << "the new launch starts with the stored switch";
    }

    Tap(c.toggle);
    EXPECT_EQ(store.GetInt(c.key, -1), c.startsOn ? 1 : 0);
    if (c.effectOn) {
        EXPECT_EQ(c.effectOn(), c.startsOn) << "and switches back";
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingsSwitchTest,
                         ::testing::Values(SwitchCase{"MusicToggle", "MusicState", true, &MusicAudible},
                                           SwitchCase{"SoundToggle", "SFXState", true, &SoundAudible},
                                           SwitchCase{"JokeModeToggle", "BruhMode", false, nullptr},
                                           SwitchCase{"VSyncToggle", "VSync", false, &DisplaySync},
                                           SwitchCase{"RumbleToggle", "Rumble", true, &RumbleFelt}),
                         [](const auto& info) { return std::string(info.param.toggle); });

struct QualityCase {
    int level;
    bool rain;
};

class SettingsQualityTest : public SettingsPanelTest, public ::testing::WithParamInterface<QualityCase> {};

// A quality button outlines itself alone, stores its level and applies it: Low removes the rain,
// Medium and High keep one fresh copy. The choice survives a relaunch.
TEST_P(SettingsQualityTest, AQualityButtonStoresAndAppliesItsLevel) {
    const QualityCase& c = GetParam();
    Launch();
    Open();
    ASSERT_NE(GraphicsQualitySystem::Instance->CurrentRain(), nullptr) << "high by default";
    const char* button = QualityButtons[c.level];
    Tap(button);
    for (const char* other : QualityButtons) EXPECT_EQ(OutlineOn(other), other == button) << other;
    EXPECT_EQ(DB::Access->GraphicsQuality(), c.level);
    EXPECT_EQ(store.GetInt("GraphicsQuality", -1), c.level == DB::HighGraphicsQuality ? -1 : c.level)
        << "the level already stored is not written again";
    EXPECT_EQ(GraphicsQualitySystem::Instance->CurrentRain() != nullptr, c.rain);

    RelaunchGame();
    Step();
    EXPECT_EQ(GraphicsQualitySystem::Instance->CurrentRain() != nullptr, c.rain) << "the new launch starts with it";
    Open();
    for (const char* other : QualityButtons) EXPECT_EQ(OutlineOn(other), other == button) << other;
}

INSTANTIATE_TEST_SUITE_P(Levels, SettingsQualityTest,
                         ::testing::Values(QualityCase{DB::LowGraphicsQuality, false}, QualityCase{DB::MediumGraphicsQuality, true},
                                           QualityCase{DB::HighGraphicsQuality, true}),
                         [](const auto& info) { return std::string(QualityButtons[info.param.level]); });

const char* const ShakeButtons[] = {"ShakeOffButton", "ShakeLowButton", "ShakeFullButton"};

class SettingsShakeTest : public SettingsPanelTest, public ::testing::WithParamInterface<int> {};

// A shake button outlines itself alone and stores its strength, which the next launch shows again;
// full is outlined before any choice.
TEST_P(SettingsShakeTest, AShakeButtonStoresItsStrength) {
    const int strength = GetParam();
    Launch();
    Open();
    EXPECT_TRUE(OutlineOn("ShakeFullButton"));
    const char* button = ShakeButtons[strength];
    Tap(button);
    for (const char* other : ShakeButtons) EXPECT_EQ(OutlineOn(other), other == button) << other;
    EXPECT_EQ(DB::Access->ShakeStrength(), strength);
    EXPECT_EQ(store.GetInt("ShakeStrength", -1), strength);

    RelaunchGame();
    EXPECT_EQ(DB::Access->ShakeStrength(), strength);
    Open();
    for (const char* other : ShakeButtons) EXPECT_EQ(OutlineOn(other), other == button) << other;
}

INSTANTIATE_TEST_SUITE_P(Strengths, SettingsShakeTest, ::testing::Values(DB::ShakeOff, DB::ShakeLow, DB::ShakeFull),
                         [](const auto& info) { return std::string(ShakeButtons[info.param]); });

TEST_F(SettingsPanelTest, PressingTheChosenQualityAgainRestartsTheRainAndStoresNothing) {
    store.SetInt("GraphicsQuality", DB::MediumGraphicsQuality);
    Launch();
    Open();
    const cv::SceneObject* rain = GraphicsQualitySystem::Instance->CurrentRain();
    ASSERT_NE(rain, nullptr);
    const std::size_t writes = store.WriteCount();
    Tap("GraphicsMediumButton");
    EXPECT_EQ(store.WriteCount(), writes) << "the stored level stays as it is";
    EXPECT_EQ(DB::Access->GraphicsQuality(), DB::MediumGraphicsQuality);
    EXPECT_TRUE(OutlineOn("GraphicsMediumButton"));
    EXPECT_NE(GraphicsQualitySystem::Instance->CurrentRain(), rain) << "re-applied: a fresh rain copy";
}

// The slider snaps to the nearest of its three rates, its fill follows it, the rate is the target at
// once and stays the player's choice in the next launch.
TEST_F(SettingsPanelTest, TheFrameRateSliderSnapsStoresAndAppliesTheRate) {
    Launch();
    Open();
    EXPECT_EQ(Named("FrameRateValue").GetComponent<cv::Text>()->GetText(), "60");
    const cv::RectF slider = RectOf("FrameRateSlider");
    const float y = slider.y + slider.h * 0.5f;

    TapAt({slider.x + slider.w - 1.0f, y});
    EXPECT_EQ(Named("FrameRateValue").GetComponent<cv::Text>()->GetText(), "120");
    EXPECT_EQ(System::FPSController::TargetFrameRate(), 120);
    EXPECT_EQ(store.GetInt("FrameRate", -1), 120);

    TapAt({slider.x + slider.w * 0.1f, y});  // nearer the first stop than the second
    EXPECT_EQ(Named("FrameRateSlider").GetComponent<cv::Slider>()->Value(), 0.0f);
    EXPECT_EQ(System::FPSController::TargetFrameRate(), 30);
    TapAt({slider.x + slider.w * 0.4f, y});
    EXPECT_FLOAT_EQ(Named("FrameRateSlider").GetComponent<cv::Slider>()->Value(), 0.5f);
    EXPECT_EQ(System::FPSController::TargetFrameRate(), 60);
    Step();
    EXPECT_FLOAT_EQ(Named("Fill").GetComponent<cv::Image>()->FillAmount(), 0.5f) << "the fill follows the slider";
    TapAt({slider.x + slider.w * 0.8f, y});  // past the middle between the second and third stops
    EXPECT_EQ(System::FPSController::TargetFrameRate(), 120);

    RelaunchGame();
    EXPECT_EQ(System::FPSController::TargetFrameRate(), 120) << "the new scene's controller takes the stored rate";
}

TEST_F(SettingsPanelTest, TheBackButtonAndEscapeFadeThePanelOut) {
    Launch();
    Open();
    Tap("SettingsBackButton");
    Step(15);
    EXPECT_FALSE(panel->ActiveSelf());

    Open();
    cv::KeyboardState::SetKey("Escape", true);
    Step(15);
    EXPECT_FALSE(panel->ActiveSelf());
    Open();
    Step(2);
    EXPECT_TRUE(panel->ActiveSelf()) << "a key held since before the panel opened does not close it";
    cv::KeyboardState::SetKey("Escape", false);
    Step();
    cv::KeyboardState::SetKey("Escape", true);
    Step(15);
    EXPECT_FALSE(panel->ActiveSelf());
}

// A language button switches every text of the panel at once, in the language's font, and the choice
// is stored. Every text but the frame-rate number is localized.
TEST_F(SettingsPanelTest, ALanguageButtonSwitchesEveryTextOfThePanel) {
    Launch();
    Open();
    const std::vector<cv::Text*> texts = ShownTexts();
    ASSERT_GE(texts.size(), 20u);

    for (const char* language : {"ru_RU", "jp_JP", "de_DE"}) {
        SCOPED_TRACE(language);
        Tap(language);
        EXPECT_EQ(store.GetString(LocalizationManager::LanguageKey), language);
        const LocalizationManager& service = *LocalizationManager::Instance;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string& name = texts[i]->Owner().Name();
            if (name == "FrameRateValue") continue;
            const auto* localized = texts[i]->Owner().GetComponent<Localization::LocalizedText>();
            ASSERT_NE(localized, nullptr) << name << " is not localized";
            EXPECT_EQ(texts[i]->GetText(), service.GetLocalizedValue(localized->key)) << name;
            if (const std::optional<cv::FontAsset> font = service.GetLocalizedFont()) {
                EXPECT_EQ(texts[i]->Font(), *font) << name;
            }
        }
    }
    for (const std::string& line : errors) EXPECT_EQ(line.find("Localization text with key"), std::string::npos) << line;
}

/// The controls of the panel, all shown at once.
const char* const Controls[] = {"SettingsBackButton", "SettingsTitle", "MusicToggle", "SoundToggle", "JokeModeToggle",
                                "VSyncToggle", "RumbleToggle", "FrameRateLabel", "FrameRateValue", "FrameRateSlider", "GraphicsLabel",
                                "GraphicsLowButton", "GraphicsMediumButton", "GraphicsHighButton", "LanguageLabel",
                                "en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR", "MusicToggleLabel",
                                "SoundToggleLabel", "JokeModeToggleLabel", "VSyncToggleLabel", "RumbleToggleLabel",
                                "ShakeLabel", "ShakeOffButton", "ShakeLowButton", "ShakeFullButton"};
const char* const Touchable[] = {"SettingsBackButton", "MusicToggle", "SoundToggle", "JokeModeToggle", "VSyncToggle",
                                 "RumbleToggle", "ShakeOffButton", "ShakeLowButton", "ShakeFullButton",
                                 "FrameRateSlider", "GraphicsLowButton", "GraphicsMediumButton", "GraphicsHighButton",
                                 "en_US", "ru_RU", "de_DE", "sw_SW", "tr_TR", "jp_JP", "kr_KR"};

class SettingsLayoutTest : public SettingsPanelTest, public ::testing::WithParamInterface<Vec2> {};

// On phones held sideways every control lies inside the window, clear of every other, and each one
// a finger uses is at least 110 reference pixels high (about 9 mm on a 6-inch phone) and reached
// by a tap on its middle.
TEST_P(SettingsLayoutTest, NothingOverlapsAndEveryTargetIsFingerSized) {
    Launch();
    canvasObject->GetComponent<cv::Canvas>()->SetScreenSize(GetParam());
    Open();
    const cv::RectF window = RectOf("SettingsWindow");
    const float scale = GetParam().y / 1080.0f;
    for (const char* a : Controls) {
        const cv::RectF r = RectOf(a);
        EXPECT_TRUE(r.x >= window.x && r.y >= window.y && r.x + r.w <= window.x + window.w && r.y + r.h <= window.y + window.h)
            << a << " leaves the window";
        for (const char* b : Controls) {
            if (std::string_view(a) >= b) continue;
            const cv::RectF q = RectOf(b);
            const bool apart = r.x + r.w <= q.x || q.x + q.w <= r.x || r.y + r.h <= q.y || q.y + q.h <= r.y;
            EXPECT_TRUE(apart) << a << " overlaps " << b;
        }
    }
    EXPECT_LE(window.x + window.w, GetParam().x);
    for (const char* control : Touchable) {
        EXPECT_GE(RectOf(control).h, 110.0f * scale - 0.5f) << control;
        EXPECT_EQ(router.ElementAt(CentreOf(control)), &Named(control)) << control;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsLayoutTest,
                         ::testing::Values(Vec2{1280.0f, 720.0f}, Vec2{2400.0f, 1080.0f}, Vec2{1920.0f, 1080.0f}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" + std::to_string(static_cast<int>(info.param.y));
                         });

using cv::test::Drawn;
using cv::test::DrawnText;

// Each label stays inside its box at 1280 x 720 in all seven languages.
// The stored language is marked when the panel first shows, and the mark follows each switch.
TEST_F(SettingsPanelTest, TheCurrentLanguageAloneIsMarked) {
    store.SetString(LocalizationManager::LanguageKey, "sw_SW");
    Launch();
    Open();
    struct Case {
        const char* tap;  // nullptr: as first shown
        const char* marked;
    };
    // The last presses the language already in use: it stays marked.
    for (const Case& c : {Case{nullptr, "sw_SW"}, Case{"kr_KR", "kr_KR"}, Case{"en_US", "en_US"}, Case{"en_US", "en_US"}}) {
        SCOPED_TRACE(c.marked);
        if (c.tap) Tap(c.tap);
        for (const char* language : Languages) EXPECT_EQ(OutlineOn(language), std::string_view(language) == c.marked) << language;
    }
}

TEST_F(SettingsPanelTest, EveryTextFitsItsBoxInEveryLanguage) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    Launch();
    Open();
    constexpr float Slack = 1.0f;  // pixels of rounding
    for (const char* language : Languages) {
        Tap(language);
        for (cv::Text* text : ShownTexts()) {
            const std::optional<Drawn> drawn = DrawnText(text->Owner());
            const std::string where = text->Owner().Name() + " in " + language + ": \"" + text->GetText() + "\"";
            ASSERT_TRUE(drawn) << where;
            EXPECT_GE(drawn->text.x, drawn->box.x - Slack) << where;
            EXPECT_LE(drawn->text.x + drawn->text.w, drawn->box.x + drawn->box.w + Slack) << where;
            EXPECT_GE(drawn->text.y, drawn->box.y - Slack) << where;
            EXPECT_LE(drawn->text.y + drawn->text.h, drawn->box.y + drawn->box.h + Slack) << where;
        }
    }
}

/// The panel drawn by the real renderer on a headless 1280 x 720 screen. Set CV_SCREENSHOT_DIR to
/// keep the pictures.
class SettingsScreenshotTest : public SettingsPanelTest {
protected:
    ~SettingsScreenshotTest() override {
        if (canvasObject) shots.Layers().RemoveLayer(*canvasObject->GetComponent<cv::Canvas>());
    }
    SavedScreen Shot(const char* name) {
        SavedScreen shot = shots.Take(name);
        EXPECT_EQ(shot.Width(), static_cast<int>(Screen.x)) << name;
        EXPECT_EQ(shot.Height(), static_cast<int>(Screen.y)) << name;
        return shot;
    }
    /// Gold pixels in a band 10 pixels wide around the button, where the frame of a choice lies.
    int FrameAround(const SavedScreen& shot, const char* button) {
        const cv::RectF r = RectOf(button);
        return shot.Count({r.x - 10.0f, r.y - 10.0f, r.w + 20.0f, r.h + 20.0f}, looks::Ember) - shot.Count(r, looks::Ember);
    }
    /// What the choices made show: the music on and the sound off, the middle quality framed in gold.
    void ExpectTheChoices(const SavedScreen& shot, const char* language) {
        EXPECT_GT(shot.Share(RectOf("MusicToggle"), looks::Green), 0.2f) << language << ": the music is on";
        EXPECT_LT(shot.Share(RectOf("SoundToggle"), looks::Green), 0.02f) << language << ": the sound is off";
        EXPECT_GT(FrameAround(shot, "GraphicsMediumButton"), 1000) << language << ": the chosen quality's frame";
        EXPECT_LT(FrameAround(shot, "GraphicsLowButton"), 400) << language << ": another quality";
        EXPECT_GT(shot.Count(RectOf("SettingsTitle"), looks::Ember), 400) << language << ": the title";
        for (const char* label : {"MusicToggleLabel", "SoundToggleLabel", "GraphicsLabel", "FrameRateLabel"})
            EXPECT_GT(shot.Count(RectOf(label), looks::Ink), 150) << language << ": " << label;
    }

    cv::test::HeadlessShots shots{Screen};
};

TEST_F(SettingsScreenshotTest, ThePanelInRussianAndJapaneseAt1280x720) {
    if (!fs::is_directory(cv::DataFolder::Root() / "Fonts")) GTEST_SKIP() << "no fonts in " << cv::DataFolder::Root();
    Launch();
    shots.Layers().AddLayer(*canvasObject->GetComponent<cv::Canvas>());
    Open();
    Tap("GraphicsMediumButton");
    Tap("SoundToggle");
    Tap("ru_RU");
    const SavedScreen russian = Shot("settings_ru_RU.png");
    ExpectTheChoices(russian, "ru_RU");
    Tap("jp_JP");
    const SavedScreen japanese = Shot("settings_jp_JP.png");
    ExpectTheChoices(japanese, "jp_JP");
    // The title is drawn again in the new language's words.
    EXPECT_GT(japanese.Differences(russian, RectOf("SettingsTitle")), 300) << "the title in Japanese";
}

}  // namespace
