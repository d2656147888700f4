#pragma once
#include <array>
#include <string_view>

/// Tallies of one run for the end-of-run summary and report: what the miner dug, what reached the
/// wallet by kind, the enemies killed and the shots fired and landed. The game scene starts each
/// run from zero.
class RunStats {
public:
    /// The resource kinds the wallet counts, in wallet order.
    static constexpr std::array<std::string_view, 3> ResourceKinds{"gold", "raspberyl", "sapphire"};

    static void CountBlockDestroyed() { ++blocksDestroyed_; }
    /// One resource of `kind` reached the refiner; a kind outside ResourceKinds counts in the total only.
    static void CountResourceConverted(std::string_view kind);
    static void CountEnemyKilled() { ++enemiesKilled_; }
    /// A kill of an enemy the camera did not show: the fight should never need one.
    static void CountKillOffScreen() { ++killsOffScreen_; }
    static void CountShotFired() { ++shotsFired_; }
    /// A turret shot met its target.
    static void CountShotHit() { ++shotsHit_; }
    /// Every tally back to zero (a new run).
    static void Reset();

    static int BlocksDestroyed() { return blocksDestroyed_; }
    static int ResourcesConverted() { return resourcesConverted_; }
    /// Resources of `kind` converted; 0 for a kind outside ResourceKinds.
    static int ResourcesConverted(std::string_view kind);
    static int EnemiesKilled() { return enemiesKilled_; }
    static int KillsOffScreen() { return killsOffScreen_; }
    static int ShotsFired() { return shotsFired_; }
    static int ShotsHit() { return shotsHit_; }
    /// Whole percent of the shots fired that hit, rounded down; 0 before the first shot.
    static int AccuracyPercent();

private:
    static inline int blocksDestroyed_ = 0;
    static inline int resourcesConverted_ = 0;
    static inline std::array<int, ResourceKinds.size()> convertedByKind_{};
    static inline int enemiesKilled_ = 0;
    static inline int killsOffScreen_ = 0;
    static inline int shotsFired_ = 0;
    static inline int shotsHit_ = 0;
};
