#pragma once
#include "Registry.h"
#include "Renderer.h"
#include "core/Behaviour.h"

namespace cv {

/// A round light at its object's position: an additive glow drawn after the sprites, and a hole in
/// the camera's ambient darkness when the camera has one.
class Light2D : public Behaviour, public Registered {
public:
    Light2D() = default;
    Light2D(Color color, float intensity, float radius) : color_(color), intensity_(intensity), radius_(radius) {}

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// 0 dark, 1 full; the glow's opacity.
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    /// Reach in world units.
    float Radius() const { return radius_; }
    void SetRadius(float worldUnits) { radius_ = worldUnits; }

    /// While enabled on an active object the light shines.
    void OnEnable() override { Registry<Light2D>::Add(*this); }
    void OnDisable() override { Registry<Light2D>::Remove(*this); }

private:
    Color color_ = Color::White();
    float intensity_ = 1.0f;
    float radius_ = 3.0f;
};

}  // namespace cv
