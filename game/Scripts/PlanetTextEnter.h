#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Text;
}

/// Shows the chosen planet's description one frame after the game starts and fades it out four
/// seconds of game time later (longer while the game is frozen).
class PlanetTextEnter final : public cv::Behaviour {
public:
    /// The description's text (designer); its object carries a FadeAnimation and starts inactive.
    cv::Ref<cv::Text> planetDescription;

    void Start() override;

private:
    cv::Routine ShowDescription();
};
