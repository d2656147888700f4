#pragma once
#include <map>
#include <string>
#include <tuple>

#include "ui/FontAsset.h"

typedef struct _TTF_Font TTF_Font;

namespace cv {

/// Opens fonts of the data folder once per file, face and pixel size and keeps them open. One library
/// serves the whole process (text of every canvas shares it).
class FontLibrary {
public:
    static FontLibrary& Shared();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font at this pixel size (em height), or nullptr (logged once per file) when it cannot be read.
    TTF_Font* Get(const FontAsset& font, int pixelSize);
    /// Closes every font (the data folder changed, or the process ends).
    void Clear();

private:
    using Key = std::tuple<std::string, int, int>;
    std::map<Key, TTF_Font*> fonts_;  // nullptr remembers a font that failed to open
    bool ready_ = false;
};

}  // namespace cv
