#pragma once
#include "LocalizedTextOld.h"
#include "ui/FontAsset.h"

namespace Localization {

/// A fixed label that also takes the font of languages that need their own (Japanese, Korean,
/// Russian) and returns to the font it started with for every other language.
class LocalizedText : public LocalizedTextOld {
public:
    /// First frame: remembers the Text's font as this label's own, then as LocalizedTextOld.
    void Start() override;

protected:
    void UpdateText() override;

private:
    cv::FontAsset _defaultFont;
};

}  // namespace Localization
