#pragma once
#include <stdexcept>
#include <typeinfo>

namespace cv {

/// Thrown when an empty or destroyed handle is dereferenced. The guard around every hook, routine,
/// contact and click logs it with the object's name, and the frame goes on.
class EmptyHandleError : public std::logic_error {
public:
    /// `target` is the handle's declared target type, named in the message.
    explicit EmptyHandleError(const std::type_info& target);
};

}  // namespace cv
