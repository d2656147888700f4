#pragma once
#include <optional>

#include "Registry.h"
#include "Renderer.h"
#include "core/Behaviour.h"

namespace cv {

/// An orthographic view of the world, centred on its object's position (world y points up, screen
/// y down). The render system tells it the output size each frame; conversions use the latest one.
class Camera : public Behaviour, public Registered {
public:
    /// The first enabled camera in creation order, or nullptr.
    static Camera* Main();

    /// Half the view height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    Color Background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }

    /// Darkens the whole view to this colour wherever no Light2D shines (e.g. a dark blue-grey).
    void SetAmbient(Color ambient) { ambient_ = ambient; }
    void ClearAmbient() { ambient_.reset(); }
    std::optional<Color> Ambient() const { return ambient_; }

    /// Output size in pixels that the conversions use (1920x1080 until the first frame is drawn).
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The visible world rectangle (x, y = lower-left corner, in world units).
    RectF ViewRect() const;

    /// When enabled, leaves or joins the cameras Main() chooses from.
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t creationIndex_ = NextCreationIndex();
    static uint64_t NextCreationIndex();

    float orthographicSize_ = 5.0f;
    Color background_ = Color::Black();
    std::optional<Color> ambient_;
    Vec2 screenSize_{1920.0f, 1080.0f};
};

}  // namespace cv
