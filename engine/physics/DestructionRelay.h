#pragma once
#include <box2d/b2_world_callbacks.h>

namespace cv::physics {

/// Destroying a body also destroys its fixtures and joints; this tells their components, found by the
/// ids in the user data, that their Box2D objects are gone so they never touch them again.
class DestructionRelay final : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
};

}  // namespace cv::physics
