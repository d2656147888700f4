/*
 * Turns an errno value into text, catching zero before strerror.
 */
#include "platform/SystemError.h"

#include <cstring>

namespace cv {

std::string SystemErrorText(int errorNumber) {
    if (errorNumber == 0) return "no cause given by the system";
    return std::strerror(errorNumber);
}

}  // namespace cv
