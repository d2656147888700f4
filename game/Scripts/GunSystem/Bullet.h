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

    /// Every spawn: a fresh flight that has hit nothing yet.
    void OnEnable() override;
    /// Also forgets the trail, so a reused bullet draws no line from where it last was.
    void OnDisable() override;
    /// True on the flight's first hit of an enemy only: a bullet that meets several enemies, or one
    /// enemy's contact twice, before it leaves the world is one hit of the run.
    bool TakeHit();

protected:
    void DestroyEffect() override;

private:
    bool _hasHit = false;
};

}  // namespace GunSystem
