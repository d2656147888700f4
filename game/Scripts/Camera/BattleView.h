#pragma once
#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class Camera;
class SceneObject;
}  // namespace cv
class Player;

/// Pulls the camera back from the shelter's frame while the turret is taken, so the fight is seen
/// before it reaches the walls: the view widens until it reaches, either side of the turret, as far
/// as the gun's bullets fly (nothing is shot out of sight) and at least to `battleSize`, and its
/// middle glides to `battlePoint`. Leaving battle mode brings the shelter's frame back the same way.
/// The camera follows the point the shelter's view gave it (`focus`), so the glide is the rig's own.
class BattleView : public cv::Behaviour {
public:
    cv::Ref<Player> player;
    cv::Ref<cv::Camera> mainCamera;
    /// The point the camera follows while the miner is in the shelter.
    cv::Ref<cv::SceneObject> focus;
    /// The shelter's frame, to come back to: where `focus` stands and the camera's half height.
    cv::Vec2 shelterPoint;
    float shelterSize = 10.5f;
    /// The battle frame: where the view's middle goes and its least half height.
    cv::Vec2 battlePoint;
    float battleSize = 16.0f;
    /// World units either side of `battlePoint.x` that the view always shows in battle.
    float halfWidthInView = 28.0f;
    /// How fast the size closes on its goal, a share of the gap per second.
    float zoomRate = 3.0f;

    void Update() override;

    /// The half height the battle frame takes on the camera's present screen.
    float BattleSize() const;

private:
    void Approach(float size);

    bool _inBattle = false;
    bool _returning = false;
};
