/*
 * Builds the main menu's canvas and joins its buttons to the components that answer them. The
 * button column comes first, because the credits builder needs the button that opens it and the
 * modal panels need the column they suspend. Clicks go either to Menu (play and exit) or to a
 * PanelSwitch that shows and hides a panel. Builders whose controls are needed later hand back
 * pointers to them, and the modal wiring and key shortcuts come last because they join controls of
 * several panels.
 */
#include "MenuInterface.h"

#include <memory>

#include "FadeAnimation.h"
#include "Menu/MaxSurviveText.h"
#include "Menu/Menu.h"
#include "Menu/MenuStarter.h"
#include "MenuLanding.h"
#include "MenuWidgets.h"
#include "SettingsPanelBuilder.h"
#include "System/KeyShortcut.h"
#include "System/ModalPanel.h"
#include "System/PanelSwitch.h"
#include "UiBuilders.h"
#include "core/Engine.h"
#include "render/Animator.h"
#include "render/AnimatorController.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace scenes {

namespace {

using cv::SceneObject;
using cv::Vec2;
using namespace menu;

// The title at the top, the four buttons in a column under it, the record at the lower left.
namespace column {
constexpr Vec2 LogoAt{0.0f, -190.0f};  // from the top edge's middle
constexpr Vec2 LogoSize{1040.0f, 260.0f};
constexpr Vec2 PlaySize{600.0f, 140.0f};
constexpr Vec2 ButtonSize{600.0f, 118.0f};
constexpr float PlayY = 60.0f;  // from the middle
constexpr float ColumnStep = 130.0f;
// Half of 140 - 118 = 22. It keeps the gap under the play button equal to the 12 between the other
// rows: play ends at 60 - 70 = -10 and the next button starts at -81 + 59 = -22.
constexpr float PlayTaller = 11.0f;  // the rows under it move down by half the difference
constexpr Vec2 RecordAt{40.0f, 40.0f};  // from the lower-left corner
constexpr Vec2 TrophySize{110.0f, 110.0f};
constexpr float RecordGap = 16.0f;  // between the trophy and the words
constexpr Vec2 RecordLabelSize{470.0f, 48.0f};
constexpr float RecordLabelText = 32.0f;
constexpr Vec2 RecordNumberSize{470.0f, 60.0f};
constexpr float RecordNumberText = 50.0f;
}  // namespace column

namespace recommendation {
// With the panel's own corner at this offset, its left edge on the 1920 wide canvas is at 1920 -
// 40 - 560 = 1320, which is 60 past the column's right edge at 960 + 300 = 1260. A wider panel or
// wider buttons eat into that gap.
constexpr Vec2 At{-40.0f, 40.0f};  // from the lower-right corner, clear of the button column
constexpr Vec2 Size{560.0f, 150.0f};
constexpr float Text = 36.0f;
constexpr float Inset = 28.0f;
constexpr float FadeStep = 0.04f;
}  // namespace recommendation

namespace credits {
// The rows are stacked by hand in this height. From the top, the title takes 35 to 125, the body
// 135 to 245, the thanks 285 to 355 and the close button 402 to 518, so a taller row means moving
// the ones below it.
constexpr Vec2 Size{1100.0f, 560.0f};
constexpr Vec2 TitleAt{0.0f, -80.0f};  // from the panel's top middle
constexpr Vec2 TitleSize{900.0f, 90.0f};
constexpr float TitleText = 60.0f;
constexpr Vec2 BodyAt{0.0f, -190.0f};
constexpr Vec2 BodySize{900.0f, 110.0f};
constexpr float BodyText = 34.0f;
constexpr Vec2 ThanksAt{0.0f, -320.0f};
constexpr Vec2 ThanksSize{900.0f, 70.0f};
constexpr Vec2 CloseAt{0.0f, 100.0f};  // from the panel's bottom middle
constexpr Vec2 CloseSize{480.0f, 116.0f};
}  // namespace credits

// Both states are added with an empty second argument, so they bring little more than their names.
// The look of the fade is set on the FadeAnimation beside the animator.
std::shared_ptr<const cv::AnimatorController> RecommendationStates() {
    auto controller = std::make_shared<cv::AnimatorController>();
    controller->AddState("Start", {}).AddState("End", {});
    return controller;
}

/// Fades in on "Start"; "End" fades it out, and the starter hides it once that is over.
void BuildRecommendation(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& panel = Anchored(engine, "RecommendationPanel", canvas, {1.0f, 0.0f}, recommendation::At, recommendation::Size);
    Sliced(panel, "sprites/ui/panel_dark.svg", PanelBorder).SetRaycastTarget(false);
    auto& fade = panel.AddComponent<FadeAnimation>();
    fade.fadingStep = recommendation::FadeStep;
    fade.isFadeAnimByFrame = true;
    auto& animator = panel.AddComponent<cv::Animator>(RecommendationStates());
    // The inset is taken off on both sides, which leaves 560 - 56 = 504 by 150 - 56 = 94 for the
    // words.
    SceneObject& text = UiNode(engine, "RecommendationText", panel, {0.5f, 0.5f}, {},
                               recommendation::Size - Vec2{recommendation::Inset, recommendation::Inset} * 2.0f);
    LocalizedWords(text, "MenuRecommendation", recommendation::Text, Ink, cv::HorizontalAlign::Center, false, true, true);
    panel.SetActive(false);
    // The starter sits on the canvas because the panel has just been switched off, and it must not
    // depend on the panel being active. It gets the animator, not the panel's object.
    canvas.AddComponent<Menu::MenuStarter>().recommendationPanel = &animator;
}

/// The record: a trophy, the label and under it the number that MaxSurviveText appends to its own
/// empty text, so a language switch that rewrites the label leaves the number alone.
void BuildRecord(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& trophy = UiNode(engine, "RecordIcon", canvas, {0.0f, 0.0f}, column::RecordAt + column::TrophySize * 0.5f,
                                 column::TrophySize);
    Picture(trophy, "sprites/ui/icons/trophy.svg").SetRaycastTarget(false);
    // The words start at 40 + 110 + 16 = 166 and are aligned to the trophy's top at 40 + 110 =
    // 150. The label then covers 102 to 150 and the number 40 to 100, so the two rows together
    // fill the trophy's height.
    const float left = column::RecordAt.x + column::TrophySize.x + column::RecordGap;
    const float top = column::RecordAt.y + column::TrophySize.y;
    SceneObject& label = UiNode(engine, "MaxSurviveLabel", canvas, {0.0f, 0.0f},
                                {left + column::RecordLabelSize.x * 0.5f, top - column::RecordLabelSize.y * 0.5f},
                                column::RecordLabelSize);
    LocalizedWords(label, "MenuBestDays", column::RecordLabelText, Muted, cv::HorizontalAlign::Left);
    SceneObject& record = UiNode(engine, "MaxSurviveText", canvas, {0.0f, 0.0f},
                                 {left + column::RecordNumberSize.x * 0.5f, column::RecordAt.y + column::RecordNumberSize.y * 0.5f},
                                 column::RecordNumberSize);
    Words(record, column::RecordNumberText, Ember, cv::HorizontalAlign::Left, true);
    record.AddComponent<Menu::MaxSurviveText>();
}

// What BuildMenuInterface still needs from the finished credits: the panel to make modal and
// navigable, and the button that Escape presses. The pointers own nothing.
struct CreditsControls {
    SceneObject* panel;
    cv::Button* close;
};

// Builds the credits panel and ties both ends of its life to one PanelSwitch: `open`, which lies
// outside the panel in the button column, shows it, and its own back button hides it.
CreditsControls BuildCredits(cv::Engine& engine, SceneObject& canvas, cv::Button& open, cv::AudioSource* click) {
    FadeAnimation& fade = Panel(engine, "CreditsPanel", canvas, {0.5f, 0.5f}, {}, credits::Size);
    SceneObject& panel = fade.Owner();
    SceneObject& title = UiNode(engine, "CreditsTitle", panel, {0.5f, 1.0f}, credits::TitleAt, credits::TitleSize);
    LocalizedWords(title, "CreditsTitle", credits::TitleText, Ember, cv::HorizontalAlign::Center, true);
    SceneObject& body = UiNode(engine, "CreditsText", panel, {0.5f, 1.0f}, credits::BodyAt, credits::BodySize);
    LocalizedWords(body, "CreditsText", credits::BodyText, Ink, cv::HorizontalAlign::Center, false, true, true);
    SceneObject& thanks = UiNode(engine, "CreditsThanks", panel, {0.5f, 1.0f}, credits::ThanksAt, credits::ThanksSize);
    LocalizedWords(thanks, "CreditsThanks", credits::BodyText, Muted);
    cv::Button& close = TextButton(engine, "CreditsBackButton", panel, {0.5f, 0.0f}, credits::CloseAt, credits::CloseSize,
                                   "LandingBack", "sprites/ui/icons/back.svg", click);
    // The switch sits on the very panel it hides. Show is called through the open button's click,
    // so it is reached while the panel is inactive.
    auto& switcher = panel.AddComponent<System::PanelSwitch>();
    switcher.panel = &panel;
    open.OnClick().Add(&switcher, &System::PanelSwitch::Show);
    close.OnClick().Add(&switcher, &System::PanelSwitch::Hide);
    panel.SetActive(false);
    return {&panel, &close};
}

// Places a button by its row, counted from 0 at the top. Row 0 is the bigger play button at y 60;
// rows 1, 2 and 3 land at -81, -211 and -341.
cv::Button& ColumnButton(cv::Engine& engine, const char* name, SceneObject& column, int row, const char* key,
                         const char* icon, cv::AudioSource* click) {
    // The parameter `column` does not hide the namespace of the same name here, as a name before
    // `::` is looked up only among namespaces, types and templates.
    const Vec2 size = row == 0 ? column::PlaySize : column::ButtonSize;
    const float y = column::PlayY - column::ColumnStep * static_cast<float>(row) - (row > 0 ? column::PlayTaller : 0.0f);
    return TextButton(engine, name, column, {0.5f, 0.5f}, {0.0f, y}, size, key, icon, click);
}

// Adds one KeyShortcut per call, so an object can carry several, one for each key. The buttons are
// kept in the order given.
void Shortcut(SceneObject& o, const char* key, std::initializer_list<cv::Button*> buttons) {
    auto& shortcut = o.AddComponent<System::KeyShortcut>();
    shortcut.key = key;
    for (cv::Button* button : buttons) shortcut.buttons.emplace_back(button);
}

}  // namespace

SceneObject& BuildMenuInterface(cv::Engine& engine, cv::AudioSource* click) {
    cv::BuildScope scope(engine);
    SceneObject& canvas = engine.CreateObject("MenuUI");
    canvas.AddComponent<cv::Canvas>();
    // Menu is added before the buttons because their clicks bind to it. Its landing panel is
    // filled in further down, once that panel is built.
    auto& menu = canvas.AddComponent<Menu::Menu>();

    SceneObject& logo = UiNode(engine, "Logo", canvas, {0.5f, 1.0f}, column::LogoAt, column::LogoSize);
    Picture(logo, "sprites/ui/logo.svg").SetRaycastTarget(false);
    // The art keeps its own shape inside the 1040 by 260 box instead of being stretched to fill
    // it.
    logo.GetComponent<cv::Image>()->SetKeepProportions(true);
    // The column steps aside while a panel shows, so Enter and pointers reach only the panel.
    SceneObject& column = Covering(engine, "MainButtons", canvas);
    cv::Button& play = ColumnButton(engine, "PlayButton", column, 0, "MenuPlay", "sprites/ui/icons/play.svg", click);
    cv::Button& settings =
        ColumnButton(engine, "SettingsButton", column, 1, "MenuSettings", "sprites/ui/icons/settings.svg", click);
    cv::Button& creditsButton =
        ColumnButton(engine, "CreditsButton", column, 2, "MenuCredits", "sprites/ui/icons/info.svg", click);
    cv::Button& exit = ColumnButton(engine, "ExitButton", column, 3, "MenuExit", "sprites/ui/icons/exit.svg", click);
    play.OnClick().Add(&menu, &Menu::Menu::OnPlayButtonClick);
    exit.OnClick().Add(&menu, &Menu::Menu::OnExitButtonClick);
    BuildRecord(engine, canvas);
    BuildRecommendation(engine, canvas);

    const CreditsControls credits = BuildCredits(engine, canvas, creditsButton, click);
    SceneObject& settingsPanel = BuildSettingsPanel(engine, canvas);
    // This switch lives on the canvas and only its Show is bound here, to the settings button.
    auto& settingsSwitch = canvas.AddComponent<System::PanelSwitch>();
    settingsSwitch.panel = &settingsPanel;
    settings.OnClick().Add(&settingsSwitch, &System::PanelSwitch::Show);
    const LandingControls landing = BuildLandingPanel(engine, canvas, click);
    menu.landingSettingsPanel = landing.root;
    // All three panels suspend the same column, so a new panel that should block the main buttons
    // has to join this list.
    for (SceneObject* panel : {credits.panel, &settingsPanel, landing.root})
        panel->AddComponent<System::ModalPanel>().suspended = &column;
    for (SceneObject* panel : {&column, credits.panel, landing.root}) Navigable(*panel);

    // The panels cover the main buttons, so a key reaches the topmost thing shown.
    Shortcut(canvas, "Escape", {credits.close, landing.back});
    // The land button is on a panel that starts hidden and the play button in the column that
    // panel suspends, so the two are not in use together.
    Shortcut(canvas, "Return", {landing.land, &play});
    return canvas;
}

}  // namespace scenes
