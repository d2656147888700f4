#pragma once
#include <box2d/b2_world_callbacks.h>

#include <utility>
#include <vector>

namespace cv::physics {

/// Box2D's contact listener. It runs inside b2World::Step, where nothing may change the world, so
/// it only notes the packed collider ids of solid contacts that began; the world delivers them
/// afterwards. Trigger overlaps are read from the contact list after the step instead.
class ContactRecorder final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;

    /// The solid pairs that began since the last call.
    std::vector<std::pair<uintptr_t, uintptr_t>> Take() { return std::exchange(begun_, {}); }

private:
    std::vector<std::pair<uintptr_t, uintptr_t>> begun_;
};

}  // namespace cv::physics
