#pragma once
#include <memory>

namespace cv {
class AdNetwork;
class Engine;
class NotificationService;
}  // namespace cv

namespace scenes {

/// The ad service and the return reminder of a scene. The ad service's object ("AdService": AdInitialize,
/// InterAd and the desktop's full-screen house ad) stays across scene loads, and the copy that a later
/// scene builds removes itself; the reminder ("Notification") belongs to the scene. Call from every
/// scene's builder.
void BuildPlatformServices(cv::Engine& engine);

/// The ad network and local notifications that the scenes' services talk to, held through their
/// interfaces so that a phone's SDK plugs in here. A network that opens its ads on a screen of ours
/// (cv::AdScreen, the desktop's) gets the house ad.
struct PlatformServiceSet {
    std::shared_ptr<cv::AdNetwork> ads;
    std::shared_ptr<cv::NotificationService> notifications;
};
/// The same over the given services (tests bring their own).
void BuildPlatformServices(cv::Engine& engine, const PlatformServiceSet& services);

/// For the run report: ads put on the screen and reminders scheduled in this run (through the services
/// of the one-argument builder).
int AdsShown();
int RemindersScheduled();

}  // namespace scenes
