#include "ui/FocusNavigator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/Engine.h"
#include "core/SceneObject.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/KeyboardState.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "ui/UiRaycast.h"

namespace cv {

namespace {

constexpr const char* PressKey = "Return";
/// A step of 1 walks a whole-number slider through its stops; a free one crosses in ten steps.
constexpr float FreeSliderSteps = 10.0f;
/// How much a sideways offset counts against a candidate, against its distance ahead.
constexpr float SidewaysWeight = 2.0f;

struct Arrow {
    const char* key;
    Vec2 direction;  // screen pixels, y down
};
constexpr std::array<Arrow, 4> Arrows{{{"Up", {0.0f, -1.0f}},
                                       {"Down", {0.0f, 1.0f}},
                                       {"Left", {-1.0f, 0.0f}},
                                       {"Right", {1.0f, 0.0f}}}};

bool SameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

RectF RectOf(const Selectable& control) {
    const RectLayout* layout = control.Owner().GetComponent<RectLayout>();
    return layout ? layout->ScreenRect() : RectF{};
}

Vec2 CentreOf(const RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

bool Usable(const Selectable* control) {
    return control && control->Owner().ActiveInHierarchy() && control->IsInteractable() && RectOf(*control).w > 0.0f;
}

/// A key reaches a control only where a pointer could: with nothing drawn over its middle.
bool Reachable(const Selectable* control, const UiRaycast& screen) {
    return Usable(control) && !screen.IsCovered(control->Owner());
}

bool AnyKeyWentDown() {
    return KeyboardState::WentDown(PressKey) ||
           std::any_of(Arrows.begin(), Arrows.end(), [](const Arrow& a) { return KeyboardState::WentDown(a.key); });
}

/// Moves a slider a step toward `sign`, or as many steps as it takes to leave a stop that its
/// listeners snap it back to; false when it did not move (at its end).
bool StepSlider(Slider& slider, float sign) {
    const float range = std::abs(slider.MaxValue() - slider.MinValue());
    const float step = slider.WholeNumbers() ? 1.0f : range / FreeSliderSteps;
    const int most = static_cast<int>(std::ceil(range / step));
    const float before = slider.Value();
    for (int steps = 1; steps <= most && slider.Value() == before; ++steps) slider.SetValue(before + sign * step * steps);
    return slider.Value() != before;
}

}  // namespace

std::vector<Ref<FocusNavigator>>& FocusNavigator::Shown() {
    static std::vector<Ref<FocusNavigator>> shown;
    return shown;
}

FocusNavigator* FocusNavigator::Steering(const UiRaycast& screen) {
    std::erase_if(Shown(), [](const Ref<FocusNavigator>& r) { return !r.Get(); });
    for (auto it = Shown().rbegin(); it != Shown().rend(); ++it)
        if (FocusNavigator* n = it->Get(); n->IsActiveAndEnabled() && !screen.IsCovered(n->Owner())) return n;
    return nullptr;
}

bool FocusNavigator::Handles(std::string_view key) {
    if (!SameKey(key, PressKey)) return false;
    const UiRaycast screen;
    const FocusNavigator* steering = Steering(screen);
    return steering && Reachable(steering->Focused(), screen);
}

Selectable* FocusNavigator::Focused() const {
    Selectable* control = focused_.Get();
    return Usable(control) ? control : nullptr;
}

void FocusNavigator::OnEnable() { Shown().emplace_back(this); }

void FocusNavigator::OnDisable() {
    std::erase_if(Shown(), [this](const Ref<FocusNavigator>& r) { return r.Get() == this; });
    Focus(nullptr);  // a panel opens again without a focus, as a pointer player left it
}

void FocusNavigator::Update() {
    // Where a pointer would land is worked out only on a frame with a key to steer by.
    if (!AnyKeyWentDown()) {
        ShowFrame();
        return;
    }
    const UiRaycast screen;
    if (Steering(screen) != this || !CanvasGroup::AllowsInteraction(Owner())) return;
    Selectable* focused = Focused();
    if (Reachable(focused, screen) && KeyboardState::WentDown(PressKey)) {
        KeyboardState::Take(PressKey);  // the press is this control's, not a shortcut's
        Activate(*focused);
        return;  // the press may have closed the panel
    }
    for (const Arrow& arrow : Arrows) {
        if (!KeyboardState::WentDown(arrow.key)) continue;
        focused = Focused();
        if (!Reachable(focused, screen)) focused = nullptr;
        auto* slider = dynamic_cast<Slider*>(focused);
        if (slider && arrow.direction.y == 0.0f && StepSlider(*slider, arrow.direction.x)) continue;
        if (!focused) {
            // The first arrow only shows where the focus starts: the top control, leftmost first.
            const std::vector<Selectable*> all = Candidates(screen);
            const auto first = std::min_element(all.begin(), all.end(), [](Selectable* a, Selectable* b) {
                const RectF ra = RectOf(*a), rb = RectOf(*b);
                return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
            });
            Focus(first == all.end() ? nullptr : *first);
        } else if (Selectable* next = Nearest(*focused, arrow.direction, screen)) {
            Focus(next);
        }
    }
    ShowFrame();
}

std::vector<Selectable*> FocusNavigator::Candidates(const UiRaycast& screen) const {
    std::vector<Selectable*> out;
    Collect(Owner(), screen, out);
    return out;
}

void FocusNavigator::Collect(SceneObject& object, const UiRaycast& screen, std::vector<Selectable*>& out) const {
    if (!object.ActiveInHierarchy()) return;
    if (&object != &Owner())
        if (object.GetComponent<FocusNavigator>()) return;  // a nested panel's own
    if (Selectable* control = object.GetComponent<Selectable>(); Reachable(control, screen)) out.push_back(control);
    for (SceneObject* child : object.Children()) Collect(*child, screen, out);
}

Selectable* FocusNavigator::Nearest(const Selectable& from, Vec2 direction, const UiRaycast& screen) const {
    const Vec2 origin = CentreOf(RectOf(from));
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : Candidates(screen)) {
        if (candidate == &from) continue;
        const Vec2 offset = CentreOf(RectOf(*candidate)) - origin;
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        if (ahead <= 0.5f) continue;  // beside or behind
        const float sideways = std::abs(offset.x * direction.y - offset.y * direction.x);
        const float score = ahead + SidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void FocusNavigator::Focus(Selectable* control) {
    focused_ = control;
    ShowFrame();
}

void FocusNavigator::Activate(Selectable& control) {
    if (auto* button = dynamic_cast<Button*>(&control)) button->Press();
    else if (auto* toggle = dynamic_cast<Toggle*>(&control)) toggle->SetIsOn(!toggle->IsOn());
}

void FocusNavigator::ShowFrame() {
    Selectable* focused = IsActiveAndEnabled() ? Focused() : nullptr;
    RectLayout* frame = frame_.Get();
    if (!focused || framePicture.empty()) {
        if (frame) frame->Owner().SetActive(false);
        return;
    }
    if (!frame) {
        SceneObject& o = GetEngine().CreateObject("FocusFrame", &focused->Owner());
        frame = &o.AddComponent<RectLayout>();
        frame->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        frame->SetSizeDelta({2.0f * frameMargin, 2.0f * frameMargin});
        auto& image = o.AddComponent<Image>();
        image.SetPicture(framePicture);
        image.SetType(Image::Type::Sliced);
        image.SetSliceBorder(frameBorder);
        image.SetRaycastTarget(false);
        frame_ = frame;
    }
    // Moved in as the control's last child, so it draws over the control's picture and words.
    SceneObject& o = frame->Owner();
    o.SetParent(&focused->Owner(), false);
    o.SetActive(true);
}

}  // namespace cv
