/*
 * Builds the menu's panels and buttons on shared UI helpers: each function makes a node under the
 * given parent, skins it with a sliced sprite and returns the component its caller goes on to use.
 */
#include "MenuWidgets.h"

#include <string>

#include "FadeAnimation.h"
#include "UiBuilders.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "ui/Button.h"

namespace scenes::menu {

namespace {
constexpr float TextInset = 24.0f;
constexpr float PanelFadeStep = 0.08f;  // a panel is there within a quarter second
constexpr float ButtonTextShare = 0.42f;  // of the button's height
}  // namespace

FadeAnimation& Panel(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                     cv::Vec2 size) {
    cv::SceneObject& o = UiNode(engine, name, parent, anchor, at, size);
    Sliced(o, "sprites/ui/panel_dark.svg", PanelBorder);
    return FadingGroup(o, PanelFadeStep);
}

cv::Button& TextButton(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                       cv::Vec2 size, const char* key, const char* icon, cv::AudioSource* click, float textSize) {
    cv::SceneObject& o = UiNode(engine, name, parent, anchor, at, size);
    Sliced(o, "sprites/ui/button.svg", ButtonBorder);
    auto& button = o.AddComponent<cv::Button>();
    float left = TextInset;
    if (icon) {
        Decoration(engine, "Icon", o, {0.0f, 0.5f}, {ButtonIconLeft + ButtonIconSize.x * 0.5f, 0.0f}, ButtonIconSize,
                   icon);
        left = ButtonIconLeft + ButtonIconSize.x;
    }
    const std::string labelName = std::string(name) + "Label";
    // The same inset comes off both sides, so the centred label stays in the middle of the button
    // even beside an icon. Without an icon, a button 400 wide leaves 400 - 24 - 24 = 352 for the
    // words.
    const cv::Vec2 box{size.x - left - (icon ? left : TextInset), size.y};
    cv::SceneObject& label = UiNode(engine, labelName.c_str(), o, {0.5f, 0.5f}, {}, box);
    // A textSize of zero or below falls back to the height: a button 100 high gets text of size
    // 42.
    LocalizedWords(label, key, textSize > 0.0f ? textSize : size.y * ButtonTextShare, Ink, cv::HorizontalAlign::Center, true);
    Rim(label);
    if (click) button.OnClick().Add(click, &cv::AudioSource::Play);
    return button;
}

}  // namespace scenes::menu
