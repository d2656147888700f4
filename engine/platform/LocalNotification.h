#pragma once
#include <chrono>
#include <string>

namespace cv {

/// One notification to be shown at a time of the device's clock. Everything not set keeps its zero
/// value: no repeat, no style, no group, not cancelled when tapped, shown in the foreground too.
struct LocalNotification {
    std::string title;
    std::string text;
    /// Names of icon resources packaged with the application.
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
};

}  // namespace cv
