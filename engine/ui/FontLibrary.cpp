#include "ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "core/Log.h"
#include "platform/DataFolder.h"

namespace cv {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("FontLibrary: SDL_ttf failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    Clear();
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(const FontAsset& font, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    const Key key{font.file, font.face, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* opened = nullptr;
    const std::filesystem::path path = DataFolder::Resolve("Fonts/" + font.file);
    if (ready_ && !path.empty()) {
        if (SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb"))
            opened = TTF_OpenFontIndexRW(file, 1, pixelSize, font.face);
    }
    if (!opened) {
        const bool reported = std::any_of(fonts_.begin(), fonts_.end(), [&](const auto& entry) {
            return std::get<0>(entry.first) == font.file && entry.second == nullptr;
        });
        if (!reported) Log::Error("FontLibrary: cannot open font \"Fonts/" + font.file + "\": " + TTF_GetError());
    }
    fonts_.emplace(key, opened);
    return opened;
}

void FontLibrary::Clear() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

}  // namespace cv
