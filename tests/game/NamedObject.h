#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Engine.h"

namespace cv::test {

/// The engine's live object with the name, shown or hidden; throws when there is none.
inline SceneObject& NamedObject(Engine& engine, std::string_view name) {
    for (const auto& o : engine.Objects())
        if (o->IsAlive() && o->Name() == name) return *o;
    throw std::runtime_error("no object named " + std::string(name));
}

}  // namespace cv::test
