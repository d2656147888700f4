#pragma once
#include <array>
#include <string_view>

#include "TipBook.h"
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

private:
    /// Meets the tip the first time this watch sees its situation; later frames leave the store alone,
    /// so a frame of a long attack or dig reads and copies nothing.
    void Note(std::string_view tip);

    std::array<bool, TipBook::Tips.size()> _noted{};
};
