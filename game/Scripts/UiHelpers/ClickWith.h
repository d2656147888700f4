#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace UiHelpers {

/// Lets a button's click call an operation that takes an object of the scene as its argument: the
/// target, the operation and the argument are fixed when the scene is built. Bind Click to the
/// button's OnClick.
template <class Target, class Argument>
class ClickWith final : public cv::Component {
public:
    using Operation = void (Target::*)(Argument&);

    ClickWith(Target& target, Operation operation, Argument& argument)
        : target_(target), operation_(operation), argument_(argument) {}

    /// Calls the operation with the argument; throws cv::EmptyHandleError once either is destroyed.
    void Click() { ((*target_).*operation_)(*argument_); }

private:
    cv::Ref<Target> target_;
    Operation operation_;
    cv::Ref<Argument> argument_;
};

}  // namespace UiHelpers
