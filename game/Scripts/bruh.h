#pragma once
#include "core/Behaviour.h"

/// The joke mode's stand-in: with the mode on, its own text reads "YOU BRUHED" and its own sound
/// plays on its first frame, whatever the sound-effect switch says. With the mode off the text keeps
/// its designer words and nothing plays.
class bruh final : public cv::Behaviour {
public:
    static constexpr const char* JokeText = "YOU BRUHED";

    void Start() override;
};
