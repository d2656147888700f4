/*
 * Maps four exact, case-sensitive names to font files; boldness is read from "Bold" in the file
 * name, which FontChain uses to choose fallbacks.
 */
#include "ui/FontAsset.h"

namespace cv {

std::optional<FontAsset> FontAsset::Named(std::string_view name) {
    if (name == "DejaVuSans") return DejaVuSans();
    if (name == "DejaVuSans-Bold") return DejaVuSansBold();
    if (name == "NotoSansCJK") return NotoSansCJK();
    if (name == "NotoSansCJK-Bold") return NotoSansCJKBold();
    return std::nullopt;
}

bool FontAsset::IsBold() const { return file.find("Bold") != std::string::npos; }

}  // namespace cv
