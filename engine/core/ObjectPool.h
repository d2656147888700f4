#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Math.h"
#include "Ref.h"

namespace cv {

class Engine;
class SceneObject;

/// Keeps despawned copies of templates inactive and hands them out again; a reused copy is
/// re-activated, never rebuilt. Grows on demand.
class ObjectPool {
public:
    explicit ObjectPool(Engine& engine) : engine_(engine) {}

    /// An inactive copy of the template made active at the position and rotation, or a new copy.
    /// Nullptr (with a log line) for an unknown template.
    SceneObject* Spawn(std::string_view templateName, Vec2 position, Quat rotation = {});
    /// Deactivates the copy and keeps it for reuse; with a delay, after that many seconds of game
    /// time unless it was despawned and spawned again meanwhile.
    void Despawn(SceneObject& copy, float delaySeconds = 0.0f);
    /// Copies waiting for reuse.
    std::size_t IdleCount(std::string_view templateName) const;
    /// Runs due delayed despawns (the engine calls this once a frame).
    void Tick(double gameTime);

private:
    struct Delayed {
        double due;
        Ref<SceneObject> copy;
        uint32_t life;
    };
    Engine& engine_;
    std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> idle_;
    std::vector<Delayed> delayed_;
};

}  // namespace cv
