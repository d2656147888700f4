/*
 * Opens fonts on demand and keeps one TTF_Font per file, face and pixel size. Get looks among the
 * opened fonts first, then has File supply the stream that all sizes and faces of that file share.
 * Failures are kept as null too, so nothing is retried until Clear, which also invalidates the
 * pointers Get handed out.
 */
#include "ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "core/Log.h"

namespace cv {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary(FileOpener opener) : opener_(std::move(opener)) {
    ready_ = TTF_Init() == 0;  // counted by SDL_ttf, so each library pairs it with its own TTF_Quit
    if (!ready_) Log::Error(std::string("FontLibrary: SDL_ttf failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf still runs.
    Clear();
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(const FontAsset& font, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and -3 share size 1's entry.
    pixelSize = std::max(pixelSize, 1);
    const Key key{font.file, font.face, pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string problem;
    TTF_Font* opened = nullptr;
    if (const FontFile* file = File(font.file, problem)) {
        // The 0 leaves the stream open: FontFile owns it and other sizes read it.
        opened = TTF_OpenFontIndexRW(file->Rewound(), 0, pixelSize, font.face);
        if (!opened) problem = TTF_GetError();
    }
    // Logged once per file name: a missing file asked for at 12 and then 24 pixels gives one
    // error.
    if (!opened && reported_.insert(font.file).second)
        Log::Error("FontLibrary: cannot open font \"Fonts/" + font.file + "\": " + problem);
    fonts_.emplace(key, opened);
    return opened;
}

const FontFile* FontLibrary::File(const std::string& name, std::string& problem) {
    auto it = files_.find(name);
    if (it == files_.end()) {
        std::unique_ptr<FontFile> file;
        if (!ready_) problem = "SDL_ttf is not running";
        else file = opener_("Fonts/" + name, problem);
        it = files_.emplace(name, std::move(file)).first;
    }
    return it->second.get();
}

void FontLibrary::Clear() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    files_.clear();  // after the fonts: they read their file until closed
    reported_.clear();
}

}  // namespace cv
