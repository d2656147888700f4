#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cv {

/// A font of the data folder: a file under Fonts/ and the face inside it (collections such as
/// NotoSansCJK-Regular.ttc hold several faces).
struct FontAsset {
    std::string file;  // e.g. "DejaVuSans.ttf"
    int face = 0;

    bool operator==(const FontAsset&) const = default;

    static FontAsset DejaVuSans() { return {"DejaVuSans.ttf", 0}; }
    static FontAsset DejaVuSansBold() { return {"DejaVuSans-Bold.ttf", 0}; }
    /// The Japanese face of the pan-CJK collection: it also carries every Chinese and Korean glyph.
    static FontAsset NotoSansCJK() { return {"NotoSansCJK-Regular.ttc", 0}; }
    static FontAsset NotoSansCJKBold() { return {"NotoSansCJK-Bold.ttc", 0}; }

    /// "DejaVuSans", "DejaVuSans-Bold", "NotoSansCJK", "NotoSansCJK-Bold"; nullopt for other names.
    static std::optional<FontAsset> Named(std::string_view name);
    bool IsBold() const;
};

}  // namespace cv
