#include "UiBuilders.h"

#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"

namespace scenes {

namespace {
constexpr float IconShare = 64.0f / 160.0f;  // of the round button's size
}  // namespace

cv::SceneObject& UiNode(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor,
                        cv::Vec2 position, cv::Vec2 size) {
    cv::SceneObject& o = engine.CreateObject(name, &parent);
    auto& layout = o.AddComponent<cv::RectLayout>();
    layout.SetAnchors(anchor, anchor);
    layout.SetAnchoredPosition(position);
    layout.SetSizeDelta(size);
    return o;
}

cv::SceneObject& Anchored(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                          cv::Vec2 size) {
    cv::SceneObject& o = UiNode(engine, name, parent, anchor, at, size);
    o.GetComponent<cv::RectLayout>()->SetPivot(anchor);
    return o;
}

cv::SceneObject& Covering(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchorMin,
                          cv::Vec2 anchorMax) {
    cv::SceneObject& o = engine.CreateObject(name, &parent);
    auto& layout = o.AddComponent<cv::RectLayout>();
    layout.SetAnchors(anchorMin, anchorMax);
    layout.SetSizeDelta({0.0f, 0.0f});
    return o;
}

cv::Image& Picture(cv::SceneObject& o, const char* picture) {
    auto& image = o.AddComponent<cv::Image>();
    image.SetPicture(picture);
    return image;
}

cv::Image& Sliced(cv::SceneObject& o, const char* picture, float border) {
    cv::Image& image = Picture(o, picture);
    image.SetType(cv::Image::Type::Sliced);
    image.SetSliceBorder(border);
    return image;
}

cv::Button& RoundButton(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor,
                        cv::Vec2 at, const char* icon, cv::Vec2 size) {
    cv::SceneObject& o = UiNode(engine, name, parent, anchor, at, size);
    Picture(o, "sprites/ui/button_round.svg");
    auto& button = o.AddComponent<cv::Button>();
    Picture(UiNode(engine, "Icon", o, {0.5f, 0.5f}, {}, size * IconShare), icon).SetRaycastTarget(false);
    return button;
}

}  // namespace scenes
