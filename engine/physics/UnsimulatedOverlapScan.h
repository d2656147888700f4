#pragma once
#include <box2d/b2_world_callbacks.h>

#include <utility>
#include <vector>

class b2Body;
class b2World;

namespace cv::physics {

/// Box2D builds contacts only when at least one body is dynamic, so a kinematic bullet never meets a
/// static block's trigger, nor two kinematic bodies each other. For the fixtures of one kinematic (or
/// static) rigid body this asks the broad-phase for candidates, keeps those on non-dynamic bodies where
/// at least one side is a trigger, and tests the shapes exactly. Pairs with a dynamic side are left to
/// Box2D's own contacts, so each pair has exactly one source.
class UnsimulatedOverlapScan final : public b2QueryCallback {
public:
    /// Appends the overlapping (own fixture, other fixture) pairs of the body.
    void Scan(b2World& world, b2Body& body, std::vector<std::pair<b2Fixture*, b2Fixture*>>& out);
    bool ReportFixture(b2Fixture* fixture) override;

private:
    b2Fixture* own_ = nullptr;
    std::vector<std::pair<b2Fixture*, b2Fixture*>>* out_ = nullptr;
};

}  // namespace cv::physics
