/*
 * Rebuilds the column of met tips on each enabling, asking TipBook about every line.
 */
#include "TipArchive.h"

#include "core/SceneObject.h"
#include "ui/RectLayout.h"

void TipArchive::OnEnable() {
    float top = firstLineTop;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cv::SceneObject* line = lines[i].Get();
        if (!line) continue;
        const bool met = TipBook::Met(TipBook::Tips[i]);
        line->SetActive(met);
        if (!met) continue;
        cv::RectLayout* layout = line->GetComponent<cv::RectLayout>();
        layout->SetAnchoredPosition({layout->AnchoredPosition().x, -top});
        // Advances only past shown lines: with pitch 40, tips 0 and 2 sit at 0 and -40.
        top += linePitch;
    }
}
