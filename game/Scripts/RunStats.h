#pragma once

/// Tallies of one run for the end-of-run report: what the miner dug, what reached the wallet, the
/// enemies killed and the shots fired.
class RunStats {
public:
    static void CountBlockDestroyed() { ++blocksDestroyed_; }
    static void CountResourceConverted() { ++resourcesConverted_; }
    static void CountEnemyKilled() { ++enemiesKilled_; }
    static void CountShotFired() { ++shotsFired_; }
    static int BlocksDestroyed() { return blocksDestroyed_; }
    static int ResourcesConverted() { return resourcesConverted_; }
    static int EnemiesKilled() { return enemiesKilled_; }
    static int ShotsFired() { return shotsFired_; }

private:
    static inline int blocksDestroyed_ = 0;
    static inline int resourcesConverted_ = 0;
    static inline int enemiesKilled_ = 0;
    static inline int shotsFired_ = 0;
};
