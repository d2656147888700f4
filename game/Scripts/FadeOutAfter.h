#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

class FadeAnimation;

/// A message that fades in when shown and, after a while, fades out and hides itself.
class FadeOutAfter : public cv::Behaviour {
public:
    /// The message's fade (its text fades in as it is shown).
    cv::Ref<FadeAnimation> fade;
    /// Seconds of game time it stays.
    float seconds = 3.0f;

    void OnEnable() override;

private:
    cv::Routine Stay();
};
