#pragma once

namespace cv {
class Engine;
}

namespace scenes {

/// The ad service and the return reminder of a scene. The ad service's object ("AdService": AdInitialize,
/// InterAd and the desktop's full-screen house ad) stays across scene loads, and the copy that a later
/// scene builds removes itself; the reminder ("Notification") belongs to the scene. Call from every
/// scene's builder.
void BuildPlatformServices(cv::Engine& engine);

/// For the run report: ads put on the screen and reminders scheduled in this run.
int AdsShown();
int RemindersScheduled();

}  // namespace scenes
