/*
 * ShakeCamera picks the reach from the stored strength, settles which rest position counts and
 * starts the coroutine, which offsets the object from that position each frame and finally puts it
 * back.
 */
#include "Camera/CameraShake.h"

#include "DataBase/DB.h"
#include "core/Random.h"
#include "core/ScopedCount.h"
#include "core/Time.h"
#include "core/Transform.h"

void CameraShake::ShakeCamera() {
    using DataBase::DB;
    const int strength = DB::Access ? DB::Access->ShakeStrength() : DB::ShakeFull;
    if (strength == DB::ShakeOff) return;
    // Read before StopAllRoutines, because the running coroutine's ScopedCount is what keeps the
    // counter above zero.
    const bool interrupting = _shakesRunning > 0;
    StopAllRoutines();
    // In mid-shake the local position includes a noise offset, so the rest position saved earlier
    // is kept.
    if (!interrupting) _restPosition = GetTransform().LocalPosition();
    // With the defaults, low strength reaches 0.4 * 0.35 = 0.14 units.
    StartRoutine(ShakingCamera(strength == DB::ShakeLow ? magnitude * lowShare : magnitude));
}

cv::Routine CameraShake::ShakingCamera(float reach) {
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
        const float dx = cv::Noise::Perlin(pA.x, pA.y) * reach;
        const float dy = cv::Noise::Perlin(pB.x, pB.y) * reach;
        transform.SetLocalPosition({startPosition.x + dx, startPosition.y + dy});
        elapsed += cv::Time::DeltaTime();
        co_await cv::WaitFrame{};
    }
    // The loop ends without drawing a frame at t = 1, so the last offset has to be removed here.
    transform.SetLocalPosition(startPosition);
}
