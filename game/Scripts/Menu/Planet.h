#pragma once
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Outline;
}

namespace Menu {

/// One planet entry of the landing setup; its outline marks the chosen one.
class Planet final : public cv::Behaviour {
public:
    /// The planet's picture (a data path); empty for the random entry.
    std::string icon;
    /// Index in the landing choices' planet list; -1 is the random planet.
    int planetID = 0;

    /// First frame: finds the outline on its own object; the random entry starts highlighted.
    void Start() override;
    /// Shows the outline.
    void ActivatePlanet();
    /// Hides the outline.
    void DeactivatePlanet();

private:
    cv::Ref<cv::Outline> _outline;
};

}  // namespace Menu
