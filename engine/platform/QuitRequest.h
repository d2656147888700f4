#pragma once

namespace cv {

/// Asks the application to end as if the player had closed its window: the quit arrives with the
/// next events the application polls, so the frame in progress finishes first. False when the
/// platform's event queue is not running.
bool RequestQuit();

}  // namespace cv
