#include "GameControls.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "FadeAnimation.h"
#include "PauseMenu.h"
#include "PlanetTextEnter.h"
#include "QuickTip.h"
#include "TipArchive.h"
#include "TipWatch.h"
#include "System/KeyShortcut.h"
#include "System/ModalPanel.h"
#include "System/PanelSwitch.h"
#include "TimeManager.h"
#include "UiBuilders.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "bruh.h"
#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace scenes {

namespace {

using cv::Color;
using cv::SceneObject;
using cv::Vec2;

// Reference pixels of the 1920 x 1080 canvas, y up; text sizes are em heights.

namespace look {
constexpr Color Shade = Color::Hex(0x07060a, 0.7f);   // behind a panel that takes every touch
constexpr float PanelFadeStep = 0.1f;  // per displayed frame: panels show while the game is frozen
}  // namespace look

// --- the round buttons at the top right, left of the leave-battle button and right of the day panel
namespace corner {
constexpr Vec2 ButtonSize{130.0f, 130.0f};
constexpr Vec2 PauseAt{-380.0f, -100.0f};  // from the upper-right corner
constexpr Vec2 TipAt{-530.0f, -100.0f};
}  // namespace corner

// --- the pause panel ---------------------------------------------------------------------------------
namespace pause {
constexpr Vec2 WindowSize{760.0f, 748.0f};  // clear of the corner buttons on a 16:9 screen
constexpr float Padding = 56.0f;
constexpr float TitleSize = 60.0f;
constexpr Vec2 ButtonSize{560.0f, 128.0f};
constexpr float ButtonTextSize = 40.0f;
constexpr std::array<float, 4> ButtonY{160.0f, 20.0f, -120.0f, -260.0f};  // centres, from the window's middle
}  // namespace pause

// --- the quick tip panel -----------------------------------------------------------------------------
namespace tip {
constexpr Vec2 WindowSize{1400.0f, 800.0f};
constexpr Vec2 WindowAt{0.0f, -40.0f};  // a little low, clear of the corner buttons
constexpr float Padding = 56.0f;
constexpr float TitleSize = 56.0f;
constexpr float LineSize = 30.0f;
constexpr float LineHeight = 80.0f;  // room for two lines of a long tip
constexpr float LinesTop = 140.0f;   // from the window's top edge
constexpr std::array<const char*, 6> Lines{"TipMove", "TipDrill", "TipTow", "TipShop", "TipDefend", "TipRepair"};
constexpr Vec2 OkSize{420.0f, 128.0f};
constexpr float OkBottom = 44.0f;
constexpr float OkTextSize = 40.0f;
}  // namespace tip

// --- the tips archive, opened from the pause panel: the tips met so far, one under the other ----------
namespace archive {
constexpr Vec2 WindowSize{1400.0f, 800.0f};
constexpr Vec2 WindowAt{0.0f, -40.0f};  // where the quick tip opens, the panel it repeats
constexpr float Padding = 56.0f;
constexpr float TitleSize = 56.0f;
constexpr float LineSize = 30.0f;
constexpr float LineHeight = 80.0f;
constexpr float LinesTop = 140.0f;  // from the window's top edge
constexpr Vec2 BackSize{420.0f, 128.0f};
constexpr float BackBottom = 44.0f;
constexpr float BackTextSize = 40.0f;
}  // namespace archive

// --- the planet's description, low in the middle between the joystick and the shop button --------
namespace planet {
constexpr Vec2 At{0.0f, 60.0f};  // from the bottom edge's middle
constexpr Vec2 Size{900.0f, 200.0f};
constexpr float TextSize = 34.0f;
constexpr float FadeStep = 0.02f;  // fifty steps in and fifty out, at most one a frame,
constexpr float FadeSubTime = 0.01f;  // and one every hundredth of a game second
}  // namespace planet

// --- the game-over panel's buttons, side by side, and the joke text above its window -----------------
namespace gameover {
constexpr const char* WindowName = "GameOverWindow";
constexpr const char* RestartName = "GameOverRestartButton";
constexpr Vec2 RestartAt{-250.0f, 60.0f};  // from the window's bottom edge's middle
constexpr Vec2 MenuAt{250.0f, 60.0f};
constexpr Vec2 ButtonSize{460.0f, 128.0f};
constexpr float ButtonTextSize = 40.0f;
constexpr Vec2 BruhAt{0.0f, 390.0f};  // from the middle of the screen, over the window
constexpr Vec2 BruhSize{1200.0f, 130.0f};
constexpr float BruhTextSize = 96.0f;
constexpr const char* BruhSound = "Audio/joke_mode.wav";
}  // namespace gameover

// --- helpers ----------------------------------------------------------------------------------------

/// A shade over the whole canvas that takes every touch, fading in and out by frame, holding
/// `suspended` off while it shows (if given); a dialog window in its middle. Returns the window.
SceneObject& ModalWindow(cv::Engine& engine, const char* name, const char* windowName, SceneObject& canvas,
                         Vec2 at, Vec2 size, SceneObject* suspended) {
    SceneObject& shade = Covering(engine, name, canvas);
    Picture(shade, "").SetColor(look::Shade);
    FadingGroup(shade, look::PanelFadeStep);
    if (suspended) shade.AddComponent<System::ModalPanel>().suspended = suspended;
    Navigable(shade);
    SceneObject& window = UiNode(engine, windowName, shade, {0.5f, 0.5f}, at, size);
    Sliced(window, "sprites/ui/panel.svg", PanelBorder);
    return window;
}

void Title(cv::Engine& engine, const char* name, SceneObject& window, Vec2 windowSize, float padding, const char* key,
           float size) {
    SceneObject& title = Anchored(engine, name, window, {0.5f, 1.0f}, {0.0f, -padding},
                                  {windowSize.x - 2.0f * padding, size * 1.4f});
    LocalizedWords(title, key, size, Ember, cv::HorizontalAlign::Center, true);
}

// --- the builders -----------------------------------------------------------------------------------

struct PauseEntry {
    const char* name;
    const char* icon;
    const char* key;
    void (PauseMenu::*action)();
};

/// Resume, restart, menu and the tips met; resume also closes the panel, restart and menu leave the
/// scene with it, and the tips open `archiveSwitch`'s panel over it. Returns the resume button.
cv::Button& BuildPausePanel(cv::Engine& engine, SceneObject& canvas, PauseMenu& pauseMenu, SceneObject& timeManager,
                            System::PanelSwitch& panelSwitch, System::PanelSwitch& archiveSwitch) {
    SceneObject& window = ModalWindow(engine, "PausePanel", "PauseWindow", canvas, {}, pause::WindowSize, &timeManager);
    panelSwitch.panel = window.Parent();
    Title(engine, "PauseTitle", window, pause::WindowSize, pause::Padding, "PauseTitle", pause::TitleSize);
    const std::array<PauseEntry, 4> entries{{
        {"PauseResumeButton", "sprites/ui/icons/play.svg", "PauseResume", &PauseMenu::OnResumeClick},
        {"PauseTipsButton", "sprites/ui/icons/info.svg", "PauseTips", nullptr},
        {"PauseRestartButton", "sprites/ui/icons/restart.svg", "PauseRestart", &PauseMenu::OnRestartButtonClick},
        {"PauseMenuButton", "sprites/ui/icons/menu.svg", "PauseMenu", &PauseMenu::OnMenuButtonClick},
    }};
    std::array<cv::Button*, 4> buttons{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PauseEntry& e = entries[i];
        buttons[i] = &TextButton(engine, e.name, window, {0.5f, 0.5f}, {0.0f, pause::ButtonY[i]}, pause::ButtonSize,
                                 e.icon, e.key, pause::ButtonTextSize);
        if (e.action) buttons[i]->OnClick().Add(&pauseMenu, e.action);
    }
    buttons[0]->OnClick().Add(&panelSwitch, &System::PanelSwitch::Hide);
    buttons[1]->OnClick().Add(&archiveSwitch, &System::PanelSwitch::Show);
    window.Parent()->SetActive(false);
    return *buttons[0];
}

/// The tips and the OK button, which resumes a tip that opened by itself and closes the panel.
/// Returns the OK button.
cv::Button& BuildTipPanel(cv::Engine& engine, SceneObject& canvas, QuickTip& quickTip, SceneObject& timeManager,
                          System::PanelSwitch& panelSwitch) {
    SceneObject& window = ModalWindow(engine, "QuickTipPanel", "QuickTipWindow", canvas, tip::WindowAt, tip::WindowSize,
                                      &timeManager);
    panelSwitch.panel = window.Parent();
    quickTip.qtPanel = window.Parent();
    Title(engine, "QuickTipTitle", window, tip::WindowSize, tip::Padding, "TipTitle", tip::TitleSize);
    const float width = tip::WindowSize.x - 2.0f * tip::Padding;
    for (std::size_t i = 0; i < tip::Lines.size(); ++i) {
        const std::string name = std::string("Quick") + tip::Lines[i];
        SceneObject& line = Anchored(engine, name.c_str(), window, {0.5f, 1.0f},
                                     {0.0f, -tip::LinesTop - tip::LineHeight * static_cast<float>(i)},
                                     {width, tip::LineHeight});
        cv::Text& text = LocalizedWords(line, tip::Lines[i], tip::LineSize, Ink, cv::HorizontalAlign::Left);
        text.SetWrap(true);
    }
    cv::Button& ok = TextButton(engine, "QuickTipOKButton", window, {0.5f, 0.0f}, {0.0f, tip::OkBottom}, tip::OkSize,
                                "sprites/ui/icons/accept.svg", "TipOk", tip::OkTextSize);
    ok.OnClick().Add(&quickTip, &QuickTip::OnOKButtonClick);
    ok.OnClick().Add(&panelSwitch, &System::PanelSwitch::Hide);
    window.Parent()->SetActive(false);
    return ok;
}

/// Every tip as a line, of which TipArchive shows the ones met, and the back button that closes the
/// panel. It opens over the pause panel, which stays open under it and keeps holding slow motion off.
/// Returns the back button.
cv::Button& BuildTipArchive(cv::Engine& engine, SceneObject& canvas, System::PanelSwitch& panelSwitch) {
    SceneObject& window = ModalWindow(engine, "TipArchivePanel", "TipArchiveWindow", canvas, archive::WindowAt,
                                      archive::WindowSize, nullptr);
    panelSwitch.panel = window.Parent();
    Title(engine, "TipArchiveTitle", window, archive::WindowSize, archive::Padding, "TipArchiveTitle", archive::TitleSize);
    auto& list = window.Parent()->AddComponent<TipArchive>();
    list.firstLineTop = archive::LinesTop;
    list.linePitch = archive::LineHeight;
    const float width = archive::WindowSize.x - 2.0f * archive::Padding;
    for (std::size_t i = 0; i < TipBook::Tips.size(); ++i) {
        const std::string key(TipBook::Tips[i]);
        const std::string name = "Archive" + key;
        SceneObject& line = Anchored(engine, name.c_str(), window, {0.5f, 1.0f},
                                     {0.0f, -archive::LinesTop - archive::LineHeight * static_cast<float>(i)},
                                     {width, archive::LineHeight});
        LocalizedWords(line, key.c_str(), archive::LineSize, Ink, cv::HorizontalAlign::Left).SetWrap(true);
        list.lines[i] = &line;
    }
    cv::Button& back = TextButton(engine, "TipArchiveBackButton", window, {0.5f, 0.0f}, {0.0f, archive::BackBottom},
                                  archive::BackSize, "sprites/ui/icons/back.svg", "TipArchiveBack", archive::BackTextSize);
    back.OnClick().Add(&panelSwitch, &System::PanelSwitch::Hide);
    window.Parent()->SetActive(false);
    return back;
}

void BuildPlanetText(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& description = Anchored(engine, "PlanetDescription", canvas, {0.5f, 0.0f}, planet::At, planet::Size);
    cv::Text& text = Words(description, planet::TextSize, Ink, cv::HorizontalAlign::Center, false);
    text.SetWrap(true);
    Rim(description);
    auto& fade = description.AddComponent<FadeAnimation>();
    fade.fadingStep = planet::FadeStep;
    fade.fadingSubTime = planet::FadeSubTime;
    description.SetActive(false);
    // Off the overlay: a panel holding the overlay off would stop its four seconds for good.
    engine.CreateObject("PlanetTextEnter").AddComponent<PlanetTextEnter>().planetDescription = &text;
}

/// The restart button the defence interface put in the game-over window, if any.
cv::Button* GameOverRestart(SceneObject& window) {
    SceneObject* restart = window.FindChild(gameover::RestartName);
    return restart ? restart->GetComponent<cv::Button>() : nullptr;
}

/// The menu button beside the restart, the joke text over the window, and the overlay held off while
/// the panel shows.
cv::Button& FurnishGameOver(cv::Engine& engine, SceneObject& panel, PauseMenu& pauseMenu, SceneObject& overlay) {
    SceneObject& window = *panel.FindChild(gameover::WindowName);
    if (cv::Button* restart = GameOverRestart(window)) {
        auto* layout = restart->Owner().GetComponent<cv::RectLayout>();
        layout->SetAnchoredPosition(gameover::RestartAt);
        layout->SetSizeDelta(gameover::ButtonSize);
    }
    cv::Button& menu = TextButton(engine, "GameOverMenuButton", window, {0.5f, 0.0f}, gameover::MenuAt,
                                  gameover::ButtonSize, "sprites/ui/icons/menu.svg", "GameOverMenu",
                                  gameover::ButtonTextSize);
    menu.OnClick().Add(&pauseMenu, &PauseMenu::OnMenuButtonClick);

    SceneObject& joke = UiNode(engine, "Bruh", panel, {0.5f, 0.5f}, gameover::BruhAt, gameover::BruhSize);
    Words(joke, gameover::BruhTextSize, Alarm, cv::HorizontalAlign::Center, true);
    Rim(joke);
    joke.AddComponent<cv::AudioSource>().SetClip(cv::AudioClip::Load(gameover::BruhSound));
    joke.AddComponent<bruh>();

    panel.AddComponent<System::ModalPanel>().suspended = &overlay;
    Navigable(panel);
    return menu;
}

}  // namespace

GameControls BuildGameControls(cv::Engine& engine, SceneObject& canvas, SceneObject& gameOverPanel) {
    cv::BuildScope scope(engine);
    GameControls made;
    SceneObject& slowMotion = engine.CreateObject("TimeManager");
    made.timeManager = &slowMotion.AddComponent<TimeManager>();
    auto& pauseMenu = engine.CreateObject("PauseMenu").AddComponent<PauseMenu>();
    made.pauseMenu = &pauseMenu;
    auto& quickTip = engine.CreateObject("QuickTip").AddComponent<QuickTip>();
    made.quickTip = &quickTip;
    engine.CreateObject("TipWatch").AddComponent<TipWatch>();

    // The planet's text and the corner buttons on an overlay that the game-over panel, built before
    // and so drawn under it, can take away; the panels over the overlay.
    SceneObject& overlay = UiNode(engine, "GameOverlay", canvas, {0.5f, 0.5f}, {}, {});
    overlay.GetComponent<cv::RectLayout>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    made.overlay = &overlay;
    BuildPlanetText(engine, overlay);
    cv::Button& pauseButton = RoundButton(engine, "PauseButton", overlay, {1.0f, 1.0f}, corner::PauseAt,
                                          "sprites/ui/icons/pause.svg", corner::ButtonSize);
    cv::Button& tipButton = RoundButton(engine, "QuickTipButton", overlay, {1.0f, 1.0f}, corner::TipAt,
                                        "sprites/ui/icons/info.svg", corner::ButtonSize);

    auto& pauseSwitch = pauseButton.Owner().AddComponent<System::PanelSwitch>();
    auto& archiveSwitch = engine.CreateObject("TipArchiveSwitch").AddComponent<System::PanelSwitch>();
    cv::Button& resume = BuildPausePanel(engine, canvas, pauseMenu, slowMotion, pauseSwitch, archiveSwitch);
    // Built after the pause panel, so it draws over it.
    cv::Button& archiveBack = BuildTipArchive(engine, canvas, archiveSwitch);
    made.tipArchivePanel = archiveSwitch.panel;
    made.pausePanel = pauseSwitch.panel;
    pauseButton.OnClick().Add(&pauseMenu, &PauseMenu::OnPauseClick);
    pauseButton.OnClick().Add(&pauseSwitch, &System::PanelSwitch::Show);

    auto& tipSwitch = tipButton.Owner().AddComponent<System::PanelSwitch>();
    cv::Button& ok = BuildTipPanel(engine, canvas, quickTip, slowMotion, tipSwitch);
    made.tipPanel = tipSwitch.panel;
    tipButton.OnClick().Add(&tipSwitch, &System::PanelSwitch::Show);

    cv::Button& menu = FurnishGameOver(engine, gameOverPanel, pauseMenu, overlay);
    made.gameOverMenuButton = &menu;
    cv::Button* restart = GameOverRestart(*gameOverPanel.FindChild(gameover::WindowName));

    // Esc closes what is open, else pauses; Enter accepts what is open.
    made.escapeKey = &BindKey(engine, "EscapeKey", "Escape", {&archiveBack, &ok, &resume, &menu, &pauseButton});
    made.returnKey = &BindKey(engine, "ReturnKey", "Return", {&ok, &resume, restart});
    return made;
}

}  // namespace scenes
