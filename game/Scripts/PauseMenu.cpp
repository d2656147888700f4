#include "PauseMenu.h"

#include "ads/InterAd.h"
#include "core/Engine.h"
#include "core/Random.h"
#include "core/Time.h"

namespace {
constexpr const char* GameScene = "Game";
constexpr const char* MenuScene = "Menu";
constexpr float NormalSpeed = 1.0f;
constexpr float FreezeDelay = 0.1f;  // real seconds
constexpr int AdOneIn = 7;           // one exit in seven shows an ad

}  // namespace

void PauseMenu::OnPauseClick() { StartRoutine(ChangeGameTimeTo(0)); }

cv::Routine PauseMenu::ChangeGameTimeTo(int time) {
    co_await cv::WaitRealSeconds{FreezeDelay};
    cv::Time::SetTimeScale(static_cast<float>(time));
}

void PauseMenu::OnResumeClick() { cv::Time::SetTimeScale(NormalSpeed); }

void PauseMenu::OnRestartButtonClick() {
    cv::Time::SetTimeScale(NormalSpeed);
    GetEngine().LoadScene(GameScene);
}

void PauseMenu::OnMenuButtonClick() {
    cv::Time::SetTimeScale(NormalSpeed);
    // The ad never holds the load up; a scene without the ad service simply shows none.
    if (cv::Random::Range(0, AdOneIn) == 0)
        if (InterAd* ad = InterAd::Instance.Get()) ad->ShowAd();
    GetEngine().LoadScene(MenuScene);
}
