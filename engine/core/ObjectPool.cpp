/*
 * Recycles template copies through per-template idle lists, falling back to the engine when none
 * is usable. Lists hold weak handles, so a copy destroyed while idle is simply skipped. Each Spawn
 * raises the copy's poolLife_, which lets Tick recognise delayed despawns meant for an earlier
 * use.
 */
#include "ObjectPool.h"

#include <algorithm>

#include "Engine.h"
#include "Log.h"

namespace cv {

SceneObject* ObjectPool::Spawn(std::string_view templateName, Vec2 position, Quat rotation) {
    auto it = idle_.find(templateName);
    if (it != idle_.end()) {
        auto& idle = it->second;
        while (!idle.empty()) {
            SceneObject* copy = idle.back().Get();
            idle.pop_back();
            // Something else may have activated the copy while it was listed; handing it out would
            // give it two users.
            if (!copy || copy->ActiveSelf()) continue;
            ++copy->poolLife_;
            // The pose is set first, so the copy is already in place when it becomes active.
            copy->GetTransform().SetPosition(position);
            copy->GetTransform().SetRotation(rotation);
            copy->SetActive(true);
            return copy;
        }
    }
    SceneObject* copy = engine_.Instantiate(templateName, position, rotation);
    if (copy) ++copy->poolLife_;
    return copy;
}

void ObjectPool::Despawn(SceneObject& copy, float delaySeconds) {
    if (!copy.IsAlive()) return;
    if (delaySeconds > 0.0f) {
        delayed_.push_back({engine_.GetTime().gameTime + delaySeconds, &copy, copy.poolLife_});
        return;
    }
    if (!copy.ActiveSelf()) return;  // already idle
    if (copy.TemplateName().empty()) {
        Log::Error("'" + copy.Name() + "' is not a template copy; destroying it instead of pooling");
        engine_.Destroy(copy);
        return;
    }
    copy.SetActive(false);
    if (copy.IsAlive()) idle_[copy.TemplateName()].push_back(&copy);
}

std::size_t ObjectPool::IdleCount(std::string_view templateName) const {
    auto it = idle_.find(templateName);
    if (it == idle_.end()) return 0;
    return std::count_if(it->second.begin(), it->second.end(), [](const Ref<SceneObject>& r) { return bool(r); });
}

void ObjectPool::Tick(double gameTime) {
    if (delayed_.empty()) return;
    std::vector<Delayed> due;
    // Due entries are moved out before any runs, so a Despawn made meanwhile can append to
    // delayed_ without disturbing this loop.
    std::erase_if(delayed_, [&](const Delayed& d) {
        if (d.due > gameTime) return false;
        due.push_back(d);
        return true;
    });
    // An entry queued at life 3 is ignored once a new Spawn has made it 4.
    for (const Delayed& d : due)
        if (SceneObject* copy = d.copy.Get(); copy && copy->poolLife_ == d.life) Despawn(*copy);
}

}  // namespace cv
