#pragma once
#include <string>

namespace cv {

/// The system's words for an error number taken right after the failed call that set it. Zero (a call
/// that failed without saying why) reads as such, never as "Success".
std::string SystemErrorText(int errorNumber);

}  // namespace cv
