#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Image;
class SceneObject;
class Text;
}  // namespace cv
class CameraShake;
class FadeAnimation;

/// The base that enemies strike and the player defends: its hit points, shown as a bar and a
/// number, a damage outline flash and a camera shake on every change, a broken-glass overlay at a
/// quarter or less, and the game-over panel once they reach 0. One sapphire buys 40 hit points back.
/// Enemies call it; it handles no contacts itself.
class Shelter final : public cv::Behaviour {
public:
    /// The shelter of the running game; set at creation, empty once it is destroyed.
    static inline cv::Ref<Shelter> Instance;

    /// Shown when the hit points reach 0 or less; never hidden again.
    cv::Ref<cv::SceneObject> gameOverPanel;
    /// Active exactly while the bar shows a quarter or less.
    cv::Ref<cv::SceneObject> brokenGlass;
    /// The outline image's fade, flashed on every change.
    cv::Ref<FadeAnimation> damageOutline;
    /// A filled image: the share of hit points left.
    cv::Ref<cv::Image> hpBar;
    cv::Ref<cv::Text> hpText;
    /// Shaken on every change.
    cv::Ref<CameraShake> cameraShake;
    /// Maximum hit points; the shop adds to it, the landing upgrade too (on the first frame).
    float defaultHp = 100.0f;

    void Awake() override { Instance = this; }
    /// First frame: applies the landing upgrade, fills the hit points and shows them.
    void Start() override;

    /// Current hit points; not clamped at 0.
    float Hp() const { return hp; }
    /// At 0 or less the shelter has fallen, for the rest of the game.
    bool IsFallen() const { return hp <= 0.0f; }

    /// Adds the signed amount (negative is damage), flashes the outline unless a flash has just
    /// begun, refreshes the display and shakes the camera; damage also rumbles the gamepad. Ignored
    /// once fallen.
    void ChangeHpValue(int value);
    /// Takes one sapphire for 40 hit points, capped at the maximum; refused at full hit points,
    /// without a sapphire, or once fallen. Bound to the repair control.
    void RepairShelter();

private:
    void UpdateValues();
    /// Shows the outline and, 0.25 s of game time later, lets it fade out.
    cv::Routine ShowDamage();

    float hp = 0.0f;
    bool _isDamageOutlineShowing = false;
};
