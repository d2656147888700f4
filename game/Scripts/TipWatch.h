#pragma once
#include "core/Behaviour.h"

/// Marks each tip met the first time the game shows what it is about: moving from the start (the
/// quick tip opens with it), drilling at the first block dug, towing at the first resource
/// converted, the workshop at the first improvement bought, defending once enemies are out, and
/// repairing once the shelter is hurt.
class TipWatch final : public cv::Behaviour {
public:
    void Start() override;
    /// Checks the situations of the tips not yet met.
    void Update() override;
};
