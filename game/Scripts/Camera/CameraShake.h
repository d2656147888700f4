#pragma once
#include "core/Behaviour.h"
#include "core/Math.h"

/// Shakes its object's local position for a moment, pushed by smooth noise that fades out (the
/// shelter calls it on every change of its hit points).
class CameraShake : public cv::Behaviour {
public:
    /// Seconds of one shake.
    float duration = 0.3f;
    /// Largest displacement in world units.
    float magnitude = 0.4f;
    /// Radius of the random start points in noise space.
    float noize = 10.0f;

    /// Share of `magnitude` a shake reaches with the player's low strength.
    float lowShare = 0.35f;

    /// Starts a shake as strong as the player's choice in the store (full without a store; none at
    /// all when switched off); a running one stops where it is, and the new one comes to rest where
    /// the first of them started, so a run of hits never walks the camera away.
    void ShakeCamera();

private:
    /// Shakes by up to `reach` world units.
    cv::Routine ShakingCamera(float reach);

    cv::Vec2 _restPosition;
    int _shakesRunning = 0;
};
