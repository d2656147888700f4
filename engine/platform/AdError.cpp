/*
 * Joins an ad error's numeric code and message into one string.
 */
#include "platform/AdError.h"

namespace cv {

std::string AdError::ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }

}  // namespace cv
