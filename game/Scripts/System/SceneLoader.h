#pragma once
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace cv {
class SceneObject;
}

namespace System {

/// Shows a loading panel, waits a few seconds of game time and loads a scene. It sits on an object
/// of its own that no panel hides, so nothing the player closes meanwhile can stop a load half-way.
class SceneLoader final : public cv::Behaviour {
public:
    /// Starts the load.
    void Load(std::string scene, cv::SceneObject& panel, float seconds);
    /// A load has started: the scene is on its way and nothing should start another.
    bool IsLoading() const { return _loading; }

private:
    cv::Routine Loading(std::string scene, cv::Ref<cv::SceneObject> panel, float seconds);

    bool _loading = false;
};

}  // namespace System
