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

FocusNavigator* FocusNavigator::Steering() {
    std::erase_if(Shown(), [](const Ref<FocusNavigator>& r) { return !r.Get(); });
    for (auto it = Shown().rbegin(); it != Shown().rend(); ++it)
        if (FocusNavigator* n = it->Get(); n->IsActiveAndEnabled()) return n;
    return nullptr;
}

bool FocusNavigator::Handles(std::string_view key) {
    const FocusNavigator* steering = Steering();
    return SameKey(key, PressKey) && steering && steering->Focused();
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
    if (Steering() != this || !CanvasGroup::AllowsInteraction(Owner())) return;
    Selectable* focused = Focused();
    if (focused && KeyboardState::WentDown(PressKey)) {
        KeyboardState::Take(PressKey);  // the press is this control's, not a shortcut's
        Activate(*focused);
        return;  // the press may have closed the panel
    }
    for (const Arrow& arrow : Arrows) {
        if (!KeyboardState::WentDown(arrow.key)) continue;
        focused = Focused();
        auto* slider = dynamic_cast<Slider*>(focused);
        if (slider && arrow.direction.y == 0.0f && StepSlider(*slider, arrow.direction.x)) continue;
        if (!focused) {
            // The first arrow only shows where the focus starts: the top control, leftmost first.
            const std::vector<Selectable*> all = Candidates();
            const auto first = std::min_element(all.begin(), all.end(), [](Selectable* a, Selectable* b) {
                const RectF ra = RectOf(*a), rb = RectOf(*b);
                return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
            });
            Focus(first == all.end() ? nullptr : *first);
        } else if (Selectable* next = Nearest(arrow.direction)) {
            Focus(next);
        }
    }
    ShowFrame();
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
    std::vector<Selectable*> out;
    Collect(Owner(), out);
    return out;
}

void FocusNavigator::Collect(SceneObject& object, std::vector<Selectable*>& out) const {
    if (!object.ActiveInHierarchy()) return;
    if (&object != &Owner())
        if (object.GetComponent<FocusNavigator>()) return;  // a nested panel's own
    if (Selectable* control = object.GetComponent<Selectable>(); Usable(control)) out.push_back(control);
    for (SceneObject* child : object.Children()) Collect(*child, out);
}

Selectable* FocusNavigator::Nearest(Vec2 direction) const {
    const Selectable* from = Focused();
    const Vec2 origin = CentreOf(RectOf(*from));
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : Candidates()) {
        if (candidate == from) continue;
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
