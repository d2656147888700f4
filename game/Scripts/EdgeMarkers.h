#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class Camera;
class Canvas;
class Image;
}  // namespace cv
namespace EnemySystem {
class Wave;
}

/// Pins at the screen's edges that point at what the camera does not show: each attacker out of
/// sight, in its own glow's colour, larger the nearer it is; during the alert, blinking with the wave
/// director's alert, where the coming attack will appear. A marker rides the edge on the line from the screen's middle to its
/// target.
class EdgeMarkers : public cv::Behaviour {
public:
    /// The directions of the pictures, counterclockwise from pointing right, 45 degrees apart.
    static constexpr int Directions = 8;

    cv::Ref<EnemySystem::Wave> wave;
    cv::Ref<cv::Camera> mainCamera;
    cv::Ref<cv::Canvas> canvas;
    /// The pins, one per target at most, hidden while unused.
    std::vector<cv::Ref<cv::Image>> markers;
    std::array<std::string, Directions> pictures;
    cv::Color alertColor;
    /// Reference pixels of a pin for a target at the screen's edge and for one `farDistance` or more
    /// world units beyond it; between them the size falls evenly.
    float nearSize = 96.0f;
    float farSize = 56.0f;
    float farDistance = 30.0f;
    /// Reference pixels between a pin's middle and the screen's edge.
    float edgeMargin = 60.0f;

    void LateUpdate() override;

    /// Pins showing now.
    int Shown() const { return _shown; }

private:
    void Place(cv::Image& marker, cv::Vec2 world, cv::Color color);

    int _shown = 0;
};
