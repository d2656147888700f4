#pragma once

/// The gamepad's rumble for the game's jolts, asked of the haptics device only while the player
/// has it switched on in the store.
class Rumble {
public:
    /// A hard knock: the shelter lost hit points.
    static void ShelterHit();
    /// A light buzz while the drill bites, for `seconds`.
    static void Drilling(float seconds);

    // Motor strengths (0..1) and lengths of the jolts.
    static constexpr float HitLow = 0.8f;
    static constexpr float HitHigh = 0.5f;
    static constexpr int HitMilliseconds = 250;
    static constexpr float DrillLow = 0.2f;
    static constexpr float DrillHigh = 0.3f;

private:
    static void Ask(float low, float high, int milliseconds);
};
