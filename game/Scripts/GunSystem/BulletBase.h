#pragma once
#include <string>

#include "VeskCache/VeskCache/IVeskCached.h"
#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Ref.h"

namespace cv {
class RigidBody2D;
class SceneObject;
}  // namespace cv

namespace GunSystem {

/// A pooled projectile: every frame it moves its body a fixed distance toward a point (not scaled by
/// the frame time); a trigger contact with a collider of its target tag bursts it and returns it to
/// the pool, and 2 s of game time after a spawn it returns to the pool anyway, without a burst.
class BulletBase : public QRV::Global::Cache::VeskCache, public QRV::Global::Cache::IVeskRun {
public:
    /// Seconds of game time a projectile may fly before it goes back to the pool.
    static constexpr float FlightLimitSeconds = 2.0f;

    /// The body moved kinematically every frame.
    cv::Ref<cv::RigidBody2D> rb;
    /// The point flown toward.
    cv::Ref<cv::SceneObject> towardPoint;
    /// The burst adds the extra explosion.
    bool isWithAdditionalExp = false;

    /// Tag of the colliders whose trigger contact ends the flight.
    const std::string& TargetTag() const { return _targetTag; }
    /// Longest move per frame (world units).
    float MaxDistanceDelta() const { return _maxDistanceDelta; }

    /// Every spawn: a fresh flight limit.
    void OnEnable() override;
    /// Every despawn: the flight limit stops.
    void OnDisable() override;
    /// Every frame: the body moves toward the point, landing on it when it is within one move.
    void Run() final;
    /// A contact with the target tag bursts the projectile and returns it to the pool.
    void OnTriggerEnter2D(const cv::Contact2D& contact) override;

protected:
    void SetTargetTag(std::string tag) { _targetTag = std::move(tag); }
    void SetMaxDistanceDelta(float worldUnits) { _maxDistanceDelta = worldUnits; }
    /// The projectile's own position (world units).
    cv::Vec2 Position() { return CachedTransform().Position(); }
    /// The burst at the end of a flight that met its target.
    virtual void DestroyEffect() {}

private:
    cv::Routine DisableWhenInInfinityFly();

    std::string _targetTag = "Block";
    float _maxDistanceDelta = 2.0f;
    cv::RoutineId _flightLimit;
};

}  // namespace GunSystem
