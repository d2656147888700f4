#pragma once

#include "content/music/Song.h"

namespace cv::content {

/// The game's pieces, as written scores (see docs/audio.md for key, tempo and form).
Song menuTheme();    ///< music_menu: D major, calm
Song mineTheme();    ///< music_game_1: A minor, adventurous
Song cavernTheme();  ///< music_game_2: F major in 3/4, flowing
Song attackTheme();  ///< music_attack: C minor, driving

}  // namespace cv::content
