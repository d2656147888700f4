#pragma once

#include "content/synth/Signal.h"

/// Recipes of the sound effects, unlevelled: SoundBank sets each one's peak and edges.
namespace cv::content::sfx {

// Mining and the miner (MiningSounds.cpp).
Signal drillHit();
Signal blockBreak();
Signal debris();
Signal resourcePickup();
Signal resourceConvert();
Signal jetpackLoop();

// The gun, enemies and the shelter (CombatSounds.cpp).
Signal gunShot();
Signal gunEmpty();
Signal reload();
Signal bulletHit();
Signal enemyHit();
Signal enemyDeath();
Signal bossRoar();
Signal explosion();
Signal fireball();
Signal shelterHit();
Signal shelterRepair();

// The attack cycle, menus and the joke mode (InterfaceSounds.cpp).
Signal alarm();
Signal waveCleared();
Signal gameOver();
Signal buttonClick();
Signal toggle();
Signal purchase();
Signal purchaseDenied();
Signal upgradeUnlocked();
Signal pause();
Signal jokeMode();

}  // namespace cv::content::sfx
