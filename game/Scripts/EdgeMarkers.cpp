/*
 * Hands out a fixed list of pins each frame, first to living attackers out of view, then to
 * planned arrivals while the alert object is active, and hides the rest. _shown is the next free
 * index while this runs and the number of pins in use afterwards.
 */
#include "EdgeMarkers.h"

#include <algorithm>
#include <cmath>

#include "EnemySystem/EnemyBase.h"
#include "EnemySystem/Wave.h"
#include "core/SceneObject.h"
#include "render/Camera.h"
#include "render/Light2D.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"

void EdgeMarkers::LateUpdate() {
    _shown = 0;
    // A null entry ends the handing out just as the end of the list does.
    const auto next = [this]() -> cv::Image* {
        return _shown < static_cast<int>(markers.size()) ? markers[static_cast<std::size_t>(_shown)].Get() : nullptr;
    };
    for (const cv::Ref<EnemySystem::EnemyBase>& ref : wave->Attackers()) {
        const EnemySystem::EnemyBase* enemy = ref.Get();
        if (!enemy || !enemy->Owner().ActiveInHierarchy() || enemy->IsDead() || enemy->InView()) continue;
        cv::Image* marker = next();
        if (!marker) break;
        Place(*marker, enemy->DrawnAt(), enemy->glowLight->GetColor());
        ++_shown;
    }
    if (wave->alert && wave->alert->ActiveSelf())
        for (const EnemySystem::Wave::Arrival& arrival : wave->Planned()) {
            cv::Image* marker = next();
            if (!marker) break;
            Place(*marker, arrival.at, alertColor);
            ++_shown;
        }
    for (std::size_t i = static_cast<std::size_t>(_shown); i < markers.size(); ++i)
        if (markers[i]) markers[i]->Owner().SetActive(false);
}

void EdgeMarkers::Place(cv::Image& marker, cv::Vec2 world, cv::Color color) {
    // In reference pixels from the canvas's lower-left corner, y up.
    const float scale = canvas->Scale();
    const cv::Vec2 screen = canvas->ScreenSize() / scale;
    const cv::Vec2 onScreen = mainCamera->WorldToScreen(world) / scale;
    const cv::Vec2 middle = screen * 0.5f;
    const cv::Vec2 to{onScreen.x - middle.x, middle.y - onScreen.y};
    // Along that line to the edge, held the margin inside it.
    const cv::Vec2 half = middle - cv::Vec2{edgeMargin, edgeMargin};
    // With half (900, 480) and to (1800, 0), x gives 0.5 and y the huge fallback, so the pin sits
    // 900 from the middle. The cap at 1 leaves a target already inside the margin at its own spot.
    const float reach = std::min(to.x != 0.0f ? half.x / std::fabs(to.x) : 1e9f, to.y != 0.0f ? half.y / std::fabs(to.y) : 1e9f);
    const cv::Vec2 at = middle + to * std::min(reach, 1.0f);

    const cv::RectF view = mainCamera->ViewRect();
    const float dx = std::max({view.x - world.x, world.x - (view.x + view.w), 0.0f});
    const float dy = std::max({view.y - world.y, world.y - (view.y + view.h), 0.0f});
    // Zero inside the view; 15 units outside with farDistance 30 gives 0.5, so a pin of 76 by
    // default.
    const float beyond = std::clamp(std::hypot(dx, dy) / farDistance, 0.0f, 1.0f);
    const float size = nearSize + (farSize - nearSize) * beyond;

    const float degrees = std::atan2(to.y, to.x) * cv::Rad2Deg;
    // Straight down is -90 degrees, which rounds to -2; adding Directions turns that into index 6.
    const int direction = (static_cast<int>(std::lround(degrees / 45.0f)) % Directions + Directions) % Directions;
    marker.SetPicture(pictures[static_cast<std::size_t>(direction)]);
    marker.SetColor(color.WithAlpha(1.0f));
    auto* rect = marker.Owner().GetComponent<cv::RectLayout>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({size, size});
    marker.Owner().SetActive(true);
}
