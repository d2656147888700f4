#pragma once
#include <string>

#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class LineRenderer;
class RigidBody2D;
class SceneObject;
class SpringJoint2D;
}  // namespace cv

/// A piece of ore dug out of a block: it hangs on the miner by a spring and a drawn line until it
/// touches the converter, which pulls it in and after a moment counts it into the wallet and sends
/// it back to the pool.
class Resource : public QRV::Global::Cache::VeskCache,
                 public QRV::Global::Cache::IVeskInit,
                 public QRV::Global::Cache::IVeskRun {
public:
    /// The converter's place inside the shelter, where entering the shelter moves every piece.
    static constexpr cv::Vec2 RefinerPosition{0.0f, -7.8f};

    cv::Ref<cv::SpringJoint2D> mSpringJoint;
    cv::Ref<cv::LineRenderer> lineRenderer;
    /// "gold", "raspberyl" or "sapphire".
    std::string resourceName;

    /// Once per copy: finds the miner and hangs the spring on its body.
    void Init() override;
    /// Every spawn: back on the miner's spring at rest length 2, listening for the shelter.
    void OnEnable() override;
    /// Every despawn: stops listening for the shelter.
    void OnDisable() override;
    /// Every frame: the line runs from this piece to what pulls it.
    void Run() override;
    /// Touching the converter switches the spring over to it and starts the conversion.
    void OnTriggerEnter2D(const cv::Contact2D& contact) override;
    /// The miner entered the shelter: the piece jumps onto the converter.
    void TranslateResourceIntoRefiner();

    cv::SceneObject* Target() const { return _target.Get(); }

private:
    cv::Routine Conversion();
    void CountIntoWallet(int count) const;

    cv::Ref<cv::SceneObject> _target;
    cv::Ref<cv::SceneObject> _defaultTarget;
    cv::Ref<cv::RigidBody2D> _targetRigidCache;
};
