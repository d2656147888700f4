#include "Camera/BattleView.h"

#include <algorithm>
#include <cmath>

#include "Player.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "render/Camera.h"

namespace {
// Closer than this to its goal the size is set on it, so the glide ends.
constexpr float SnapSize = 0.02f;
}  // namespace

float BattleView::BattleSize() const {
    const cv::Vec2 screen = mainCamera->ScreenSize();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    return std::max(battleSize, halfWidthInView / aspect);
}

void BattleView::Update() {
    const bool battle = player && player->BattleMode();
    if (battle != _inBattle) {
        _inBattle = battle;
        _returning = !battle;
        focus->GetTransform().SetPosition(battle ? battlePoint : shelterPoint);
    }
    // Outside battle the shelter's own zoom has the camera, once the shelter's frame is back.
    if (_inBattle) Approach(BattleSize());
    else if (_returning) Approach(shelterSize);
}

void BattleView::Approach(float size) {
    const float now = mainCamera->OrthographicSize();
    const float t = std::clamp(zoomRate * cv::Time::DeltaTime(), 0.0f, 1.0f);
    float next = now + (size - now) * t;
    if (std::fabs(size - next) < SnapSize) {
        next = size;
        _returning = false;
    }
    mainCamera->SetOrthographicSize(next);
}
