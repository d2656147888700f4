/*
 * Builds the game's interface objects by stacking components on them: UiNode makes a placed
 * rectangle, Anchored re-pivots it, and Picture, Sliced, Words and Rim each add a look to an
 * object the caller already has. The larger builders, TextButton and RoundButton, chain these and
 * return the button, so the caller can wire it up. Nothing is kept between calls; each result is a
 * reference to the new object or component, for further changes in place.
 */
#include "UiBuilders.h"

#include <string>
#include <utility>

#include "FadeAnimation.h"
#include "Localization/LocalizedText.h"
#include "System/KeyShortcut.h"
#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/FocusNavigator.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace scenes {

namespace {
// A share instead of a fixed size, so the icon follows whatever size RoundButton is given: a 160
// button gets a 64 icon, an 80 one gets 32.
constexpr float IconShare = 64.0f / 160.0f;  // of the round button's size
constexpr float FocusFrameBorder = 36.0f;  // the selection frame's rounded corners
constexpr float FocusFrameMargin = 10.0f;   // how far the frame stands out of the focused control
}  // namespace

cv::SceneObject& UiNode(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor,
                        cv::Vec2 position, cv::Vec2 size) {
    cv::SceneObject& o = engine.CreateObject(name, &parent);
    auto& layout = o.AddComponent<cv::RectLayout>();
    // Both anchors sit on one point, so the parent's size adds nothing and the size delta below is
    // the object's whole size.
    layout.SetAnchors(anchor, anchor);
    layout.SetAnchoredPosition(position);
    layout.SetSizeDelta(size);
    return o;
}

cv::SceneObject& Anchored(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                          cv::Vec2 size) {
    cv::SceneObject& o = UiNode(engine, name, parent, anchor, at, size);
    // From here `at` moves the anchor-side edge instead of the centre: with anchor {0, 0.5} and
    // at.x 106, the left edge stands 106 from the parent's left edge, whatever the width.
    o.GetComponent<cv::RectLayout>()->SetPivot(anchor);
    return o;
}

cv::SceneObject& Covering(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchorMin,
                          cv::Vec2 anchorMax) {
    cv::SceneObject& o = engine.CreateObject(name, &parent);
    auto& layout = o.AddComponent<cv::RectLayout>();
    layout.SetAnchors(anchorMin, anchorMax);
    // The size delta is added to the span between the anchors, so zero fits the object exactly to
    // it and lets it follow the parent's size.
    layout.SetSizeDelta({0.0f, 0.0f});
    return o;
}

cv::Image& Picture(cv::SceneObject& o, const char* picture) {
    auto& image = o.AddComponent<cv::Image>();
    image.SetPicture(picture);
    return image;
}

void Decoration(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                cv::Vec2 size, const char* picture) {
    // A decoration usually lies over a control, as the icons of TextButton and RoundButton do; as
    // a raycast target it would take the presses meant for the button below.
    Picture(UiNode(engine, name, parent, anchor, at, size), picture).SetRaycastTarget(false);
}

void Navigable(cv::SceneObject& panel) {
    auto& navigator = panel.AddComponent<cv::FocusNavigator>();
    navigator.framePicture = "sprites/ui/selection_frame.svg";
    navigator.frameBorder = FocusFrameBorder;
    navigator.frameMargin = FocusFrameMargin;
}

System::KeyShortcut& BindKey(cv::Engine& engine, const char* name, const char* key,
                             std::vector<cv::Ref<cv::Button>> buttons) {
    // Created without a parent, so the shortcut is tied to no one panel and its buttons may belong
    // to different ones.
    auto& shortcut = engine.CreateObject(name).AddComponent<System::KeyShortcut>();
    shortcut.key = key;
    shortcut.buttons = std::move(buttons);
    return shortcut;
}

cv::Image& Sliced(cv::SceneObject& o, const char* picture, float border) {
    cv::Image& image = Picture(o, picture);
    image.SetType(cv::Image::Type::Sliced);
    image.SetSliceBorder(border);
    return image;
}

cv::Text& Words(cv::SceneObject& o, float size, cv::Color color, cv::HorizontalAlign align, bool bold, bool wrap,
                bool middle) {
    auto& text = o.AddComponent<cv::Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    // `middle` matters only together with `wrap`: a one-line text is centred vertically whatever
    // is passed.
    text.SetAlignment(align, wrap && !middle ? cv::VerticalAlign::Top : cv::VerticalAlign::Middle);
    text.SetWrap(wrap);
    text.SetRaycastTarget(false);
    if (bold) text.SetFont(cv::FontAsset::DejaVuSansBold());
    return text;
}

cv::Text& LocalizedWords(cv::SceneObject& o, const char* key, float size, cv::Color color, cv::HorizontalAlign align,
                         bool bold, bool wrap, bool middle) {
    cv::Text& text = Words(o, size, color, align, bold, wrap, middle);
    // Words sets no string of its own; this component on the same object supplies it from the key.
    o.AddComponent<Localization::LocalizedText>().key = key;
    return text;
}

void Rim(cv::SceneObject& o, cv::Vec2 offset) {
    auto& rim = o.AddComponent<cv::Outline>();
    rim.SetEffectColor(RimColor);
    rim.SetEffectDistance(offset);
}

cv::Button& TextButton(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                       cv::Vec2 size, const char* icon, const char* key, float textSize, bool rimmed, float textRight) {
    cv::SceneObject& o = Anchored(engine, name, parent, anchor, at, size);
    Sliced(o, "sprites/ui/button.svg", ButtonBorder);
    auto& button = o.AddComponent<cv::Button>();
    // Decoration places the centre, so half the width is added to the left margin: 28 + 32 = 60,
    // and the icon covers 28 to 92, leaving 14 before the label at 106.
    Decoration(engine, "Icon", o, {0.0f, 0.5f}, {ButtonIconLeft + ButtonIconSize.x * 0.5f, 0.0f}, ButtonIconSize, icon);
    const std::string labelName = std::string(name) + "Label";
    // The label's box is what remains of the width: a 400 wide button with the default right
    // margin gives 400 - 106 - 24 = 270, from 106 to 376. The button must be wider than 130 for
    // the label to have any room.
    cv::SceneObject& label = Anchored(engine, labelName.c_str(), o, {0.0f, 0.5f}, {ButtonTextLeft, 0.0f},
                                      {size.x - ButtonTextLeft - textRight, size.y});
    LocalizedWords(label, key, textSize, Ink, cv::HorizontalAlign::Center, true);
    if (rimmed) Rim(label);
    return button;
}

FadeAnimation& FadingGroup(cv::SceneObject& o, float step) {
    o.AddComponent<cv::CanvasGroup>();
    auto& fade = o.AddComponent<FadeAnimation>();
    // A step of 0.05 crosses the full alpha range in 20 displayed frames, however long each one
    // lasts.
    fade.fadingStep = step;
    fade.isFadeAnimByFrame = true;
    return fade;
}

cv::Button& RoundButton(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor,
                        cv::Vec2 at, const char* icon, cv::Vec2 size) {
    cv::SceneObject& o = UiNode(engine, name, parent, anchor, at, size);
    Picture(o, "sprites/ui/button_round.svg");
    auto& button = o.AddComponent<cv::Button>();
    Decoration(engine, "Icon", o, {0.5f, 0.5f}, {}, size * IconShare, icon);
    return button;
}

}  // namespace scenes
