#pragma once
#include "GunSystem/BulletBase.h"

namespace cv {
class TrailRenderer;
}

namespace GunSystem {

/// The gun's bullet: flies straight on toward a point that travels ahead of it, leaves a trail,
/// and bursts red on a block.
class Bullet final : public BulletBase {
public:
    cv::Ref<cv::TrailRenderer> trail;

    /// Also forgets the trail, so a reused bullet draws no line from where it last was.
    void OnDisable() override;

protected:
    void DestroyEffect() override;
};

}  // namespace GunSystem
