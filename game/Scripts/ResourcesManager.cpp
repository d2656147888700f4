/*
 * Keeps three counters and mirrors them in texts. Each public change goes through Change, which
 * updates the counter, rewrites all three texts and starts a pulse on that kind's icon. Previews
 * touch only the texts, so the counters stay the source of truth.
 */
#include "ResourcesManager.h"

#include <string>

#include "core/SceneObject.h"
#include "ui/Text.h"

namespace {
constexpr float PulseStep = 0.02f;  // scale per frame
constexpr float PulsePeak = 1.7f;
constexpr float RestScale = 1.0f;

// Works on whatever the text shows now: with 12 held, a preview of 5 reads "12 -5". A second call
// without UpdateValues in between would append another amount.
void AppendPreview(cv::Text& text, int preview) {
    text.SetText(text.GetText() + " -<color=red>" + std::to_string(preview) + "</color>");
}
}  // namespace

void ResourcesManager::Awake() { Instance = this; }

void ResourcesManager::ChangeGoldValue(int count) { Change(_goldCount, gold, count); }
void ResourcesManager::ChangeRaspberylValue(int count) { Change(_raspberylCount, raspberyl, count); }
void ResourcesManager::ChangeSapphireValue(int count) { Change(_sapphireCount, sapphire, count); }

void ResourcesManager::Change(int& held, const cv::Ref<cv::SceneObject>& icon, int count) {
    // The counter must change before UpdateValues, which prints from the fields. A negative count
    // spends, and nothing here stops at zero.
    held += count;
    UpdateValues();
    StartRoutine(ScaleAnimationOf(icon));
}

void ResourcesManager::UpdateValues() {
    goldCountText->SetText(std::to_string(_goldCount));
    raspberylCountText->SetText(std::to_string(_raspberylCount));
    sapphireCountText->SetText(std::to_string(_sapphireCount));
}

void ResourcesManager::PreviewGoldChanging(int preview) { AppendPreview(*goldCountText, preview); }
void ResourcesManager::PreviewRaspberylChanging(int preview) { AppendPreview(*raspberylCountText, preview); }
void ResourcesManager::PreviewSapphireChanging(int preview) { AppendPreview(*sapphireCountText, preview); }

cv::Routine ResourcesManager::ScaleAnimationOf(cv::Ref<cv::SceneObject> animObj) {
    // Only a resting icon starts a pulse, so quick changes never restart or double one.
    if (animObj->GetTransform().LocalScale().x != RestScale) co_return;
    const auto grow = [&animObj](float by) {
        cv::Transform& t = animObj->GetTransform();
        const cv::Vec2 s = t.LocalScale();
        t.SetLocalScale({s.x + by, s.y + by});
    };
    // At 0.02 a frame the climb from 1.0 to 1.7 takes about 35 frames, so its duration depends on
    // the frame rate.
    while (animObj->GetTransform().LocalScale().x < PulsePeak) {
        grow(PulseStep);
        co_await cv::WaitFrame{};
    }
    while (animObj->GetTransform().LocalScale().x > RestScale) {
        grow(-PulseStep);
        co_await cv::WaitFrame{};
    }
}
