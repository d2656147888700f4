#include "SettingsPanelBuilder.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "FadeAnimation.h"
#include "Localization/BtnSwitchLang.h"
#include "Localization/LanguageMark.h"
#include "Localization/OfferedLanguages.h"
#include "Menu/SettingsPanel.h"
#include "System/KeyShortcut.h"
#include "UiBuilders.h"
#include "UiHelpers/ChangeCall.h"
#include "UiHelpers/ClickWith.h"
#include "UiHelpers/Slide.h"
#include "UiHelpers/Togglescript.h"
#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace scenes {

namespace {

using cv::Color;
using cv::SceneObject;
using cv::Vec2;
using Menu::SettingsPanel;

// Reference pixels of the 1920 x 1080 canvas, y up. The window sits in the middle of the screen and
// fits the narrowest phone shape (16:9); places inside it are measured from its upper-left corner.
// Every control is at least 110 px high, about 9 mm on a 6-inch phone held sideways.

namespace look {
constexpr Color Shade = Color::Hex(0x07060a, 0.75f);  // over the menu behind the panel
// The chosen button's outline (quality, shake, language): a bar hidden under the button, inset from its rounded ends and its
// edges, whose copies reach ChosenWidth past the button on every side.
constexpr Color Chosen = Ember;
constexpr Vec2 ChosenInset{44.0f, 20.0f};  // the button picture's rounded end, and its edges
constexpr float ChosenWidth = 8.0f;
constexpr float ChosenOverlap = 4.0f;  // of the bar's copies left and right, on a narrow button
constexpr float FadeStep = 0.1f;  // alpha per frame: a quick fade, about ten frames
}  // namespace look

namespace window {
constexpr Vec2 Size{1640.0f, 1040.0f};
constexpr Vec2 TitleAt{0.0f, -36.0f};  // from the top edge's middle
constexpr Vec2 TitleSize{800.0f, 100.0f};
constexpr float TitleTextSize = 64.0f;
constexpr Vec2 BackAt{40.0f, -30.0f};
constexpr Vec2 BackSize{320.0f, 110.0f};
constexpr float BackTextSize = 36.0f;
constexpr float RowHeight = 110.0f;
constexpr float LabelTextSize = 44.0f;
constexpr float ButtonTextSize = 36.0f;
}  // namespace window

// The switches and the frame rate down the left column.
namespace left {
constexpr float X = 80.0f;
constexpr float Width = 700.0f;
constexpr float FirstRowY = -210.0f;  // centres of the rows, from the top
constexpr float RowPitch = 125.0f;
constexpr Vec2 ToggleSize{220.0f, 110.0f};  // the switch picture is twice as wide as high
constexpr float FrameRateY = -835.0f;
constexpr Vec2 FrameRateValueSize{200.0f, 80.0f};
constexpr float SliderY = -960.0f;
constexpr float SliderInset = 36.0f;  // half the knob, so it stays inside the column
constexpr float TrackHeight = 40.0f;
constexpr Vec2 KnobSize{84.0f, 84.0f};
// The track's inner groove, as fractions of its 512 x 40 picture.
constexpr float GrooveX = 10.0f / 512.0f;
constexpr float GrooveY = 10.0f / 40.0f;
}  // namespace left

// The qualities, the shake strengths (three buttons a row) and the languages (four a row) down the
// right column.
namespace right {
constexpr float X = 860.0f;
constexpr float Width = 700.0f;
constexpr float GraphicsLabelY = -210.0f;
constexpr float QualityY = -325.0f;
constexpr float ShakeLabelY = -460.0f;
constexpr float ShakeY = -575.0f;
constexpr float LanguageLabelY = -710.0f;
constexpr float FirstLanguageY = -825.0f;
constexpr float LanguagePitch = 125.0f;
constexpr Vec2 ButtonSize{220.0f, 110.0f};
constexpr float ButtonGap = 20.0f;
constexpr int LanguagesPerRow = 4;
constexpr Vec2 LanguageSize{(Width - ButtonGap * (LanguagesPerRow - 1)) / LanguagesPerRow, 110.0f};
constexpr float LanguageTextSize = 28.0f;
}  // namespace right

/// The key that closes the panel, as SDL names it.
constexpr const char* BackKey = "Escape";

/// The frame rates offered, one a slider stop.
const std::vector<int> FrameRates{30, 60, 120};

using Localization::OfferedLanguages;

/// One button of a row of three choices, of which the outlined one is chosen.
struct Choice {
    const char* name;
    const char* key;
    void (SettingsPanel::*handler)(cv::Outline&);
};
// In quality order: low, medium, high.
constexpr std::array<Choice, 3> Qualities{{{"GraphicsLowButton", "SettingsGraphicsLow", &SettingsPanel::OnLowGraphicsChange},
                                           {"GraphicsMediumButton", "SettingsGraphicsMedium", &SettingsPanel::OnMediumGraphicsChange},
                                           {"GraphicsHighButton", "SettingsGraphicsHigh", &SettingsPanel::OnHighGraphicsChange}}};
// In strength order: off, low, full.
constexpr std::array<Choice, 3> Shakes{{{"ShakeOffButton", "SettingsShakeOff", &SettingsPanel::OnShakeOffChange},
                                        {"ShakeLowButton", "SettingsShakeLow", &SettingsPanel::OnShakeLowChange},
                                        {"ShakeFullButton", "SettingsShakeFull", &SettingsPanel::OnShakeFullChange}}};

// --- helpers ----------------------------------------------------------------------------------------

/// A node of the window placed by its centre, measured from the window's upper-left corner.
SceneObject& InWindow(cv::Engine& engine, const char* name, SceneObject& window, Vec2 centre, Vec2 size) {
    return UiNode(engine, name, window, {0.0f, 1.0f}, centre, size);
}

/// A text button with its localized label filling it; the label's object is named `name` + "Label".
cv::Button& ChoiceButton(cv::Engine& engine, const char* name, SceneObject& parent, Vec2 centre, const char* key,
                         Vec2 size = right::ButtonSize, float textSize = window::ButtonTextSize) {
    SceneObject& o = InWindow(engine, name, parent, centre, size);
    Sliced(o, "sprites/ui/button.svg", ButtonBorder);
    auto& button = o.AddComponent<cv::Button>();
    const std::string labelName = std::string(name) + "Label";
    SceneObject& label = Covering(engine, labelName.c_str(), o);
    LocalizedWords(label, key, textSize, Ink, cv::HorizontalAlign::Center, true);
    Rim(label);
    return button;
}

/// A row of the left column: the label on the left, a switch on the right whose off picture covers
/// it while it is off. The switch calls `handler` on every change.
cv::Toggle& SwitchRow(cv::Engine& engine, SettingsPanel& panel, SceneObject& window, int row, const char* name,
                      const char* key, void (SettingsPanel::*handler)()) {
    const float y = left::FirstRowY - left::RowPitch * static_cast<float>(row);
    const std::string label = std::string(name) + "Label";
    LocalizedWords(Anchored(engine, label.c_str(), window, {0.0f, 1.0f}, {left::X, y + window::RowHeight * 0.5f},
                   {left::Width - left::ToggleSize.x, window::RowHeight}),
          key, window::LabelTextSize, Ink, cv::HorizontalAlign::Left, false);
    const float toggleX = left::X + left::Width - left::ToggleSize.x * 0.5f;
    SceneObject& o = InWindow(engine, name, window, {toggleX, y}, left::ToggleSize);
    Picture(o, "sprites/ui/toggle_on.svg");
    auto& toggle = o.AddComponent<cv::Toggle>();
    SceneObject& off = Covering(engine, "Off", o);
    Picture(off, "sprites/ui/toggle_off.svg").SetRaycastTarget(false);
    o.AddComponent<UiHelpers::Togglescript>().Slider = &off;
    auto& call = o.AddComponent<UiHelpers::ChangeCall<SettingsPanel, bool>>(panel, handler);
    toggle.OnValueChanged().Add(&call, &UiHelpers::ChangeCall<SettingsPanel, bool>::Changed);
    return toggle;
}

void BuildFrameRate(cv::Engine& engine, SettingsPanel& panel, SceneObject& window) {
    LocalizedWords(Anchored(engine, "FrameRateLabel", window, {0.0f, 1.0f}, {left::X, left::FrameRateY + window::RowHeight * 0.5f},
                   {left::Width - left::FrameRateValueSize.x, window::RowHeight}),
          "SettingsFrameRate", window::LabelTextSize, Ink, cv::HorizontalAlign::Left, false);
    SceneObject& value = InWindow(engine, "FrameRateValue", window,
                                  {left::X + left::Width - left::FrameRateValueSize.x * 0.5f, left::FrameRateY},
                                  left::FrameRateValueSize);
    auto& valueText = value.AddComponent<cv::Text>();
    valueText.SetFont(cv::FontAsset::DejaVuSansBold());
    valueText.SetFontSize(window::LabelTextSize);
    valueText.SetColor(Ember);
    valueText.SetAlignment(cv::HorizontalAlign::Right, cv::VerticalAlign::Middle);
    valueText.SetWrap(false);
    valueText.SetRaycastTarget(false);

    // The whole row takes the pointer; the track, its fill and the knob only show the value.
    const float width = left::Width - 2.0f * left::SliderInset;
    SceneObject& o = InWindow(engine, "FrameRateSlider", window, {left::X + left::Width * 0.5f, left::SliderY},
                              {width, window::RowHeight});
    o.AddComponent<cv::Image>().SetColor(Color::Hex(0x000000, 0.0f));
    auto& slider = o.AddComponent<cv::Slider>();
    SceneObject& track = UiNode(engine, "Track", o, {0.5f, 0.5f}, {}, {width, left::TrackHeight});
    Picture(track, "sprites/ui/slider_track.svg").SetRaycastTarget(false);
    SceneObject& fill = Covering(engine, "Fill", track, {left::GrooveX, left::GrooveY}, {1.0f - left::GrooveX, 1.0f - left::GrooveY});
    cv::Image& fillImage = Picture(fill, "sprites/ui/bar_day_fill.svg");
    fillImage.SetType(cv::Image::Type::Filled);
    fillImage.SetFillMethod(cv::Image::FillMethod::Horizontal);
    fillImage.SetRaycastTarget(false);
    fill.AddComponent<UiHelpers::Slide>().slider = &slider;
    SceneObject& knob = UiNode(engine, "Knob", o, {0.0f, 0.5f}, {}, left::KnobSize);
    Picture(knob, "sprites/ui/slider_knob.svg").SetRaycastTarget(false);
    slider.SetHandleRect(knob.GetComponent<cv::RectLayout>());
    auto& call = o.AddComponent<UiHelpers::ChangeCall<SettingsPanel, float>>(panel, &SettingsPanel::OnFrameRateChange);
    slider.OnValueChanged().Add(&call, &UiHelpers::ChangeCall<SettingsPanel, float>::Changed);

    panel.frameRateSlider = &slider;
    panel.frameRates = FrameRates;
    panel.frameRateText = &valueText;
}

/// The mark of a chosen button, named `button` + "Outline": a frame around the button, off until it
/// is enabled. Built before the button, so it lies under it.
cv::Outline& ChosenMark(cv::Engine& engine, const char* button, SceneObject& window, Vec2 centre, Vec2 size) {
    // The bar's copies left and right must overlap, or a narrow button's frame gapes in the middle:
    // the bar stays wider than the distance between them, with a little to spare.
    const Vec2 inset{std::min(look::ChosenInset.x, (size.x - 2.0f * look::ChosenWidth) * 0.25f - look::ChosenOverlap),
                     look::ChosenInset.y};
    const std::string markName = std::string(button) + "Outline";
    SceneObject& mark = InWindow(engine, markName.c_str(), window, centre, size - inset * 2.0f);
    auto& bar = mark.AddComponent<cv::Image>();
    bar.SetColor(look::Chosen);
    bar.SetRaycastTarget(false);
    auto& outline = mark.AddComponent<cv::Outline>();
    outline.SetEffectColor(look::Chosen);
    outline.SetEffectDistance({inset.x + look::ChosenWidth, inset.y + look::ChosenWidth});
    outline.SetEnabled(false);
    return outline;
}

float ColumnX(int column) {
    return right::X + right::ButtonSize.x * 0.5f + (right::ButtonSize.x + right::ButtonGap) * static_cast<float>(column);
}

/// A label row and under it a row of three choices, each over the outline that marks it chosen.
void BuildChoices(cv::Engine& engine, SettingsPanel& panel, SceneObject& window, const char* labelName, const char* labelKey,
                  float labelY, float rowY, const std::array<Choice, 3>& choices, std::array<cv::Ref<cv::Outline>, 3>& marks) {
    LocalizedWords(Anchored(engine, labelName, window, {0.0f, 1.0f}, {right::X, labelY + window::RowHeight * 0.5f},
                   {right::Width, window::RowHeight}),
          labelKey, window::LabelTextSize, Ink, cv::HorizontalAlign::Left, false);
    for (std::size_t level = 0; level < choices.size(); ++level) {
        const Choice& choice = choices[level];
        const Vec2 centre{ColumnX(static_cast<int>(level)), rowY};
        cv::Outline& outline = ChosenMark(engine, choice.name, window, centre, right::ButtonSize);
        cv::Button& button = ChoiceButton(engine, choice.name, window, centre, choice.key);
        auto& click = button.Owner().AddComponent<UiHelpers::ClickWith<SettingsPanel, cv::Outline>>(panel, choice.handler, outline);
        button.OnClick().Add(&click, &UiHelpers::ClickWith<SettingsPanel, cv::Outline>::Click);
        marks[level] = &outline;
    }
}

void BuildLanguages(cv::Engine& engine, SceneObject& window) {
    LocalizedWords(Anchored(engine, "LanguageLabel", window, {0.0f, 1.0f}, {right::X, right::LanguageLabelY + window::RowHeight * 0.5f},
                   {right::Width, window::RowHeight}),
          "SettingsLanguage", window::LabelTextSize, Ink, cv::HorizontalAlign::Left, false);
    for (std::size_t i = 0; i < OfferedLanguages.size(); ++i) {
        const int row = static_cast<int>(i) / right::LanguagesPerRow;
        const int column = static_cast<int>(i) % right::LanguagesPerRow;
        const float x = right::X + right::LanguageSize.x * 0.5f + (right::LanguageSize.x + right::ButtonGap) * static_cast<float>(column);
        const Vec2 centre{x, right::FirstLanguageY - right::LanguagePitch * static_cast<float>(row)};
        cv::Outline& mark = ChosenMark(engine, OfferedLanguages[i].name, window, centre, right::LanguageSize);
        cv::Button& button = ChoiceButton(engine, OfferedLanguages[i].name, window, centre, OfferedLanguages[i].labelKey,
                                          right::LanguageSize, right::LanguageTextSize);
        button.Owner().AddComponent<Localization::LanguageMark>().mark = &mark;
        auto& switcher = button.Owner().AddComponent<Localization::BtnSwitchLang>();
        button.OnClick().Add(&switcher, &Localization::BtnSwitchLang::OnButtonClick);
    }
}

/// The back control at the window's upper-left corner, also pressed by BackKey while the panel
/// shows; it fades the panel out.
void BuildBack(cv::Engine& engine, FadeAnimation& fade, SceneObject& root, SceneObject& window) {
    cv::Button& button = TextButton(engine, "SettingsBackButton", window, {0.0f, 1.0f}, window::BackAt, window::BackSize,
                                    "sprites/ui/icons/back.svg", "SettingsBack", window::BackTextSize);
    button.OnClick().Add(&fade, &FadeAnimation::EndFadeAnimCanvasGroup);
    auto& shortcut = root.AddComponent<System::KeyShortcut>();
    shortcut.key = BackKey;
    shortcut.buttons.emplace_back(&button);
}

}  // namespace

SceneObject& BuildSettingsPanel(cv::Engine& engine, SceneObject& canvas) {
    cv::BuildScope scope(engine);
    // The root shades the whole screen and takes every pointer, so nothing behind the panel reacts.
    SceneObject& root = Covering(engine, "SettingsPanel", canvas);
    root.AddComponent<cv::Image>().SetColor(look::Shade);
    FadeAnimation& fade = FadingGroup(root, look::FadeStep);
    auto& panel = root.AddComponent<SettingsPanel>();
    Navigable(root);

    SceneObject& window = UiNode(engine, "SettingsWindow", root, {0.5f, 0.5f}, {}, window::Size);
    Sliced(window, "sprites/ui/panel.svg", PanelBorder);
    LocalizedWords(Anchored(engine, "SettingsTitle", window, {0.5f, 1.0f}, window::TitleAt, window::TitleSize), "SettingsTitle",
          window::TitleTextSize, Ember, cv::HorizontalAlign::Center, true);
    BuildBack(engine, fade, root, window);

    panel.musicToggle = &SwitchRow(engine, panel, window, 0, "MusicToggle", "SettingsMusic", &SettingsPanel::OnMusicClick);
    panel.sfxToggle = &SwitchRow(engine, panel, window, 1, "SoundToggle", "SettingsSound", &SettingsPanel::OnSFXClick);
    panel.bruhToggle = &SwitchRow(engine, panel, window, 2, "JokeModeToggle", "SettingsJokeMode", &SettingsPanel::OnBruhClick);
    panel.vSyncToggle = &SwitchRow(engine, panel, window, 3, "VSyncToggle", "SettingsVSync", &SettingsPanel::OnVSyncClick);
    panel.rumbleToggle = &SwitchRow(engine, panel, window, 4, "RumbleToggle", "SettingsRumble", &SettingsPanel::OnRumbleClick);
    BuildFrameRate(engine, panel, window);
    BuildChoices(engine, panel, window, "GraphicsLabel", "SettingsGraphics", right::GraphicsLabelY, right::QualityY, Qualities,
                 panel.allGraphicsButtons);
    BuildChoices(engine, panel, window, "ShakeLabel", "SettingsShake", right::ShakeLabelY, right::ShakeY, Shakes,
                 panel.allShakeButtons);
    BuildLanguages(engine, window);

    root.SetActive(false);
    return root;
}

}  // namespace scenes
