#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
class Text;
}  // namespace cv

namespace GunSystem {

/// The turret's magazine: counts the shots left, shows them as "x<count>" with a short pulse, and
/// while it is empty shows two refill buttons, one paid with a gold and one with a raspberyl.
class BulletCountSystem : public cv::Behaviour {
public:
    cv::Ref<cv::Text> bulletCountText;
    /// Refill buttons, shown only while the magazine is empty.
    cv::Ref<cv::SceneObject> goldRefreshButton;
    cv::Ref<cv::SceneObject> raspberylRefreshButton;

    /// First frame: the count set now is the magazine's size; shows it.
    void Start() override;

    /// Shots left.
    int BulletCount() const { return _bulletCount; }
    /// One shot fired; the last one shows the refill buttons.
    void UseBullet();
    /// Refills for one gold (refill button); without gold nothing happens.
    void RefreshBulletCountGold();
    /// Refills for one raspberyl (refill button); without raspberyl nothing happens.
    void RefreshBulletCountRaspberyl();

private:
    void RefreshBulletCount();
    void UpdateUI();
    /// Swells the count's text to about 1.36 and lets it settle at 1.3, a step every 0.01 s of game time.
    cv::Routine UpscaleAnimation();

    int _bulletCount = 20;
    int _bulletCountDefault = 20;
    cv::RoutineId _pulse;
};

}  // namespace GunSystem
