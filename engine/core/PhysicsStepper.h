#pragma once

namespace cv {

/// The physics world as the frame loop sees it: one step of a fixed length, contacts delivered after it.
class PhysicsStepper {
public:
    virtual ~PhysicsStepper() = default;
    virtual void Step(float seconds) = 0;
};

}  // namespace cv
