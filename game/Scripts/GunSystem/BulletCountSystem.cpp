/*
 * Keeps the shot count and its display in step: each shot or refill ends in the same refresh of
 * the text, which restarts the pulse. A refill is paid from the shared wallet first, then restores
 * the full count and hides both buttons.
 */
#include "GunSystem/BulletCountSystem.h"

#include <string>

#include "ResourcesManager.h"
#include "core/SceneObject.h"
#include "ui/Text.h"

namespace GunSystem {
namespace {
constexpr float PulseStep = 0.01f;         // scale per step
constexpr float PulseStepSeconds = 0.01f;  // game time between steps
constexpr float PulsePeak = 1.35f;         // grows while at most this
constexpr float PulseRest = 1.3f;          // then shrinks while above this
}  // namespace

void BulletCountSystem::Start() {
    _bulletCountDefault = _bulletCount;
    UpdateUI();
}

void BulletCountSystem::UseBullet() {
    --_bulletCount;
    // Tests for exactly zero, so the buttons appear once, on the last shot; callers must not fire
    // with an empty magazine.
    if (_bulletCount == 0) {
        goldRefreshButton->SetActive(true);
        raspberylRefreshButton->SetActive(true);
    }
    UpdateUI();
}

void BulletCountSystem::RefreshBulletCountGold() {
    ResourcesManager& wallet = *ResourcesManager::Instance;
    // Checked before charging, so the wallet cannot go below zero here.
    if (wallet.GoldCount() < 1) return;
    wallet.ChangeGoldValue(-1);
    RefreshBulletCount();
}

void BulletCountSystem::RefreshBulletCountRaspberyl() {
    ResourcesManager& wallet = *ResourcesManager::Instance;
    if (wallet.RaspberylCount() < 1) return;
    wallet.ChangeRaspberylValue(-1);
    RefreshBulletCount();
}

void BulletCountSystem::RefreshBulletCount() {
    _bulletCount = _bulletCountDefault;
    goldRefreshButton->SetActive(false);
    raspberylRefreshButton->SetActive(false);
    UpdateUI();
}

void BulletCountSystem::UpdateUI() {
    bulletCountText->SetText("x" + std::to_string(_bulletCount));
    // Two pulses at once would fight over the same scale, one growing it while the other shrinks
    // it.
    StopRoutine(_pulse);
    _pulse = StartRoutine(UpscaleAnimation());
}

cv::Routine BulletCountSystem::UpscaleAnimation() {
    cv::Transform& text = bulletCountText->Owner().GetTransform();
    // Goes on from the current scale, so an interrupted pulse does not jump. From 1.3 it takes
    // about six steps up and as many down.
    while (text.LocalScale().x <= PulsePeak) {
        text.SetLocalScale(text.LocalScale() + cv::Vec2{PulseStep, PulseStep});
        co_await cv::WaitSeconds{PulseStepSeconds};
    }
    while (text.LocalScale().x > PulseRest) {
        text.SetLocalScale(text.LocalScale() - cv::Vec2{PulseStep, PulseStep});
        co_await cv::WaitSeconds{PulseStepSeconds};
    }
}

}  // namespace GunSystem
