#include "AlertCountdown.h"

#include <cmath>
#include <string>

#include "EnemySystem/Wave.h"
#include "core/SceneObject.h"
#include "ui/Text.h"

void AlertCountdown::Update() {
    // Only while the day runs out: during the attack the timer stands at its end.
    const float left = wave->CurrentWaveTime();
    const bool counting = left > 0.0f && left <= seconds && wave->IsAlert();
    if (counting) text->SetText(std::to_string(static_cast<int>(std::ceil(left - 1e-3f))));
    if (text->Owner().ActiveSelf() != counting) text->Owner().SetActive(counting);
}
