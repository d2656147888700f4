/*
 * Raises the loading flag, then shows the panel, waits and loads the scene; nothing here lowers
 * the flag.
 */
#include "SceneLoader.h"

#include <utility>

#include "core/Engine.h"
#include "core/SceneObject.h"

namespace System {

void SceneLoader::Load(std::string scene, cv::SceneObject& panel, float seconds) {
    _loading = true;
    StartRoutine(Loading(std::move(scene), &panel, seconds));
}

// The name is taken by value so it outlives the caller during the wait.
cv::Routine SceneLoader::Loading(std::string scene, cv::Ref<cv::SceneObject> panel, float seconds) {
    if (cv::SceneObject* shown = panel.Get()) shown->SetActive(true);
    co_await cv::WaitSeconds{seconds};
    GetEngine().LoadScene(scene);
}

}  // namespace System
