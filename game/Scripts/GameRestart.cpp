/*
 * Resets the time scale before requesting the game scene, so a freeze is undone.
 */
#include "GameRestart.h"

#include "core/Engine.h"
#include "core/Time.h"

namespace {
constexpr const char* GameScene = "Game";
constexpr float NormalSpeed = 1.0f;
}  // namespace

void GameRestart::Restart() {
    cv::Time::SetTimeScale(NormalSpeed);
    GetEngine().LoadScene(GameScene);
}
