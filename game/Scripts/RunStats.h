#pragma once

/// Tallies of one run for the end-of-run report: what the miner dug and what reached the wallet.
class RunStats {
public:
    static void CountBlockDestroyed() { ++blocksDestroyed_; }
    static void CountResourceConverted() { ++resourcesConverted_; }
    static int BlocksDestroyed() { return blocksDestroyed_; }
    static int ResourcesConverted() { return resourcesConverted_; }

private:
    static inline int blocksDestroyed_ = 0;
    static inline int resourcesConverted_ = 0;
};
