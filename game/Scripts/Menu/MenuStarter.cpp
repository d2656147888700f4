/*
 * One routine activates the panel before playing its first state and hides it only after the
 * closing wait, 3.8 s of waiting in total.
 */
#include "MenuStarter.h"

#include "core/SceneObject.h"
#include "render/Animator.h"

namespace Menu {

void MenuStarter::Start() { StartRoutine(ShowRecommendation()); }

cv::Routine MenuStarter::ShowRecommendation() {
    recommendationPanel->Owner().SetActive(true);
    recommendationPanel->Play("Start");
    co_await cv::WaitSeconds{ShowSeconds};
    recommendationPanel->Play("End");
    co_await cv::WaitSeconds{EndSeconds};
    recommendationPanel->Owner().SetActive(false);
}

}  // namespace Menu
