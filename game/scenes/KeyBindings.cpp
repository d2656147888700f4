#include "KeyBindings.h"

#include <string>
#include <vector>

#include "ResourcesManager.h"
#include "System/KeyHint.h"
#include "System/KeyHold.h"
#include "System/KeyShortcut.h"
#include "System/LongPressEventTrigger.h"
#include "UiBuilders.h"
#include "core/Engine.h"
#include "core/SceneObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace scenes {

namespace {

using cv::SceneObject;
using cv::Vec2;

// Reference pixels of the 1920 x 1080 canvas. The letter is 40 of them: 17 px on an 800 x 480 screen.
namespace hint {
constexpr Vec2 CapSize{76.0f, 76.0f};
constexpr float CapBorder = 22.0f;
constexpr float LetterSize = 40.0f;
constexpr Vec2 Inset{-14.0f, -14.0f};  // the cap's middle from the control's upper-right corner
}  // namespace hint

/// What one control shows: its key's letter and its pad button's.
struct HintText {
    const char* key;
    const char* pad;
};

cv::Button* ButtonOf(SceneObject* o) { return o ? o->GetComponent<cv::Button>() : nullptr; }

SceneObject& Cap(cv::Engine& engine, const char* name, SceneObject& hint, const char* letter, bool round) {
    SceneObject& cap = UiNode(engine, name, hint, {0.5f, 0.5f}, {}, hint::CapSize);
    if (round)
        Picture(cap, "sprites/ui/button_round.svg").SetRaycastTarget(false);
    else
        Sliced(cap, "sprites/ui/panel_dark.svg", hint::CapBorder).SetRaycastTarget(false);
    SceneObject& words = UiNode(engine, "Letter", cap, {0.5f, 0.5f}, {}, hint::CapSize);
    Words(words, hint::LetterSize, round ? Ember : Ink, cv::HorizontalAlign::Center, true).SetText(letter);
    Rim(words);
    cap.SetActive(false);
    return cap;
}

/// The key cap and the pad button at the control's upper-right corner; they come and go with it.
void Hint(cv::Engine& engine, cv::Button& control, HintText text) {
    SceneObject& hint = UiNode(engine, "KeyHint", control.Owner(), {1.0f, 1.0f}, hint::Inset, hint::CapSize);
    auto& shown = hint.AddComponent<System::KeyHint>();
    shown.keyCap = &Cap(engine, "KeyCap", hint, text.key, false);
    shown.padCap = &Cap(engine, "PadCap", hint, text.pad, true);
}

/// The keys hold the control as a finger would; the control's repeat does the rest.
void Hold(cv::Button& control, std::vector<std::string> keys, float stickSide) {
    auto& hold = control.Owner().AddComponent<System::KeyHold>();
    hold.keys = std::move(keys);
    hold.stickSide = stickSide;
    hold.button = &control;
    hold.repeat = control.Owner().GetComponent<System::LongPressEventTrigger>();
}

}  // namespace

void BuildKeyBindings(cv::Engine& engine, const KeyTargets& targets) {
    cv::BuildScope scope(engine);
    cv::Button* shop = ButtonOf(targets.shopButton.Get());
    cv::Button* battle = ButtonOf(targets.battleButton.Get());
    cv::Button* leave = ButtonOf(targets.leaveBattleButton.Get());
    SceneObject& turret = *targets.turretControls;
    cv::Button* left = ButtonOf(turret.FindChild("TurnLeftButton"));
    cv::Button* right = ButtonOf(turret.FindChild("TurnRightButton"));
    cv::Button* fire = ButtonOf(turret.FindChild("FireButton"));
    cv::Button* gold = ButtonOf(targets.goldRefill.Get());
    cv::Button* raspberyl = ButtonOf(targets.raspberylRefill.Get());
    cv::Button* repair = ButtonOf(targets.shelterStatus->FindChild("RepairButton"));

    // Made before the refill's key: the pad's X stands for both, and at the console the shop it
    // opens covers the refills before that key looks.
    BindKey(engine, "ShopKey", "E", {shop});
    // One key in and out of battle mode: only one of the two buttons shows at a time.
    BindKey(engine, "BattleKey", "B", {leave, battle});
    BindKey(engine, "LeaveBattleKey", "Q", {leave});
    BindKey(engine, "RepairKey", "H", {repair});
    // Gold first; without gold the raspberyl refill takes the key.
    BindKey(engine, "RefillKey", "R", {gold, raspberyl}).passOver = [gold](const cv::Button& b) {
        return &b == gold && ResourcesManager::Instance && ResourcesManager::Instance->GoldCount() < 1;
    };
    Hold(*left, {"Left", "A"}, -1.0f);
    Hold(*right, {"Right", "D"}, 1.0f);
    Hold(*fire, {"F", "Up", "W", "Return"}, 0.0f);

    Hint(engine, *shop, {"E", "X"});
    Hint(engine, *battle, {"B", "Y"});
    Hint(engine, *leave, {"B", "Y"});
    Hint(engine, *left, {"A", "<"});
    Hint(engine, *right, {"D", ">"});
    Hint(engine, *fire, {"F", "A"});
    Hint(engine, *gold, {"R", "X"});
    Hint(engine, *raspberyl, {"R", "X"});
    Hint(engine, *repair, {"H", "RB"});
}

}  // namespace scenes
