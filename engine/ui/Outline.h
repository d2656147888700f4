#pragma once
#include "core/Behaviour.h"
#include "core/Math.h"

namespace cv {

/// Draws four copies of its object's graphic in one colour, shifted diagonally, behind it.
/// Switch it on and off with SetEnabled.
class Outline : public Behaviour {
public:
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    /// Reference pixels (x right, y up).
    Vec2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 distance) { effectDistance_ = distance; }

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 effectDistance_{1.0f, -1.0f};
};

}  // namespace cv
