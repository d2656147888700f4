#pragma once
#include <span>
#include <string_view>

namespace cv {
class Engine;
}

namespace scenes {

/// One row of the gallery's language board: what the row is called and the text it shows.
struct GalleryLine {
    std::string_view label;  // the language's own name, as the settings menu lists it
    std::string_view text;   // UTF-8; may hold colour tags
};

/// The language board of the gallery, top to bottom: a real line of every language the game ships,
/// the Chinese upgrade names, and a line of colour tags. Header-only so tests of the user-interface
/// layer can check the fonts cover exactly these lines without linking the game.
inline std::span<const GalleryLine> GalleryLines() {
    // The texts are the game's own (the joystick tip of each language file).
    static constexpr GalleryLine lines[] = {
        {"English", "Use the joystick to fly with your jetpack."},
        {"Русский", "Управляй полётом на джетпаке с помощью джойстика."},
        {"Deutsch", "Steuere dein Jetpack mit dem Joystick."},
        {"Svenska", "Styr jetpacken med joysticken."},
        {"Türkçe", "Jetpack ile uçmak için joystick'i kullan."},
        {"日本語", "ジョイスティックでジェットパックを操作して飛行します。"},
        {"한국어", "조이스틱으로 제트팩을 조종해 비행하세요."},
        {"中文", "额外燃料 优质材料 高效处理"},
        {"Rich text", "<color=#ffc94a>额外燃料</color> — Extra fuel.  <color=red>Attack incoming!</color>"},
    };
    return lines;
}

/// The scene "Gallery": a lit mine cave with the miner, ore, enemies and effects, and every
/// user-interface control over it, so one screenshot shows what the engine can draw.
void BuildGalleryScene(cv::Engine& engine);

}  // namespace scenes
