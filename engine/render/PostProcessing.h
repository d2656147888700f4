#pragma once
#include "Registry.h"
#include "Renderer.h"
#include "core/Behaviour.h"

namespace cv {

/// Full-screen finish over the world while its object is active: a vignette, a soft extra glow of
/// the lights (cheap bloom) and colour grading (a multiplied tint and an added lift).
/// Keep one per scene: with several enabled, only one of them is used.
class PostProcessing : public Behaviour, public Registered {
public:
    /// The effect in use, or nullptr.
    static PostProcessing* Active();

    /// 0 none, 1 strong darkening of the edges.
    float Vignette() const { return vignette_; }
    void SetVignette(float strength) { vignette_ = strength; }
    /// 0 none, 1 a wide halo around every light.
    float Bloom() const { return bloom_; }
    void SetBloom(float strength) { bloom_ = strength; }
    /// Colour the picture is multiplied with, blended in by TintStrength (0 none, 1 full).
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    float TintStrength() const { return tintStrength_; }
    void SetTintStrength(float strength) { tintStrength_ = strength; }
    /// Colour added to everything (lifts the shadows: a warm or cold cast); black adds nothing.
    Color Lift() const { return lift_; }
    void SetLift(Color lift) { lift_ = lift; }

    void OnEnable() override { Registry<PostProcessing>::Add(*this); }
    void OnDisable() override { Registry<PostProcessing>::Remove(*this); }

private:
    float vignette_ = 0.4f;
    float bloom_ = 0.3f;
    Color tint_ = Color::White();
    float tintStrength_ = 0.0f;
    Color lift_ = Color::Black();
};

}  // namespace cv
