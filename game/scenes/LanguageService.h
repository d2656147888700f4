#pragma once

namespace cv {
class Engine;
}

namespace scenes {

/// The scene's language service with the fonts that the Japanese, Korean and Russian texts need.
/// Build it before the store, so the language is loaded before anything starts.
void BuildLanguageService(cv::Engine& engine);

}  // namespace scenes
