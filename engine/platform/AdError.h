#pragma once
#include <string>

namespace cv {

/// Why a load or a show failed, as the network words it.
struct AdError {
    int code = 0;
    std::string message;
    /// "Code: N, Message: text", for the log.
    std::string ToString() const;
};

}  // namespace cv
