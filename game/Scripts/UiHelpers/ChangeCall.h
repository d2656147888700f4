#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace UiHelpers {

/// Lets a control's value change (a toggle's bool, a slider's float) call an operation without
/// arguments, which reads the control's new state itself. Bind Changed to the control's
/// OnValueChanged.
template <class Target, class Value>
class ChangeCall final : public cv::Component {
public:
    using Operation = void (Target::*)();

    ChangeCall(Target& target, Operation operation) : target_(target), operation_(operation) {}

    /// Calls the operation; throws cv::EmptyHandleError once the target is destroyed.
    void Changed(Value) { ((*target_).*operation_)(); }

private:
    cv::Ref<Target> target_;
    Operation operation_;
};

}  // namespace UiHelpers
