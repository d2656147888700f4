#include "Camera/CameraShake.h"

#include "core/Random.h"
#include "core/ScopedCount.h"
#include "core/Time.h"
#include "core/Transform.h"

void CameraShake::ShakeCamera() {
    const bool interrupting = _shakesRunning > 0;
    StopAllRoutines();
    if (!interrupting) _restPosition = GetTransform().LocalPosition();
    StartRoutine(ShakingCamera());
}

cv::Routine CameraShake::ShakingCamera() {
    cv::Transform& transform = GetTransform();
    float elapsed = 0.0f;
    const cv::Vec2 startPosition = _restPosition;
    const cv::ScopedCount running(_shakesRunning);
    const cv::Vec2 noizeStartPoint0 = cv::Random::InsideUnitCircle() * noize;
    const cv::Vec2 noizeStartPoint1 = cv::Random::InsideUnitCircle() * noize;
    while (elapsed < duration) {
        // Both noise points slide to the origin of noise space as the shake runs out.
        const float t = cv::Clamp01(elapsed / duration);
        const cv::Vec2 pA = cv::Vec2::Lerp(noizeStartPoint0, {}, t);
        const cv::Vec2 pB = cv::Vec2::Lerp(noizeStartPoint1, {}, t);
        const float dx = cv::Noise::Perlin(pA.x, pA.y) * magnitude;
        const float dy = cv::Noise::Perlin(pB.x, pB.y) * magnitude;
        transform.SetLocalPosition({startPosition.x + dx, startPosition.y + dy});
        elapsed += cv::Time::DeltaTime();
        co_await cv::WaitFrame{};
    }
    transform.SetLocalPosition(startPosition);
}
