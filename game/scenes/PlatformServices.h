#pragma once
#include <memory>

namespace cv {
class AdStandInNetwork;
class Engine;
class NotificationStandIn;
}  // namespace cv

namespace scenes {

/// The ad service and the return reminder of a scene. The ad service's object ("AdService": AdInitialize,
/// InterAd and the desktop's full-screen house ad) stays across scene loads, and the copy that a later
/// scene builds removes itself; the reminder ("Notification") belongs to the scene. Call from every
/// scene's builder.
void BuildPlatformServices(cv::Engine& engine);

/// The desktop's ad network and local notifications that the scenes' services talk to.
struct PlatformServiceSet {
    std::shared_ptr<cv::AdStandInNetwork> ads;
    std::shared_ptr<cv::NotificationStandIn> notifications;
};
/// The same over the given services (tests bring their own).
void BuildPlatformServices(cv::Engine& engine, const PlatformServiceSet& services);

/// For the run report: ads put on the screen and reminders scheduled in this run (through the services
/// of the one-argument builder).
int AdsShown();
int RemindersScheduled();

}  // namespace scenes
