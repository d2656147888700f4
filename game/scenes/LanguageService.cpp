/*
 * Puts a LocalizationManager into the scene and hands it three fonts: two faces of one CJK
 * collection file, told apart by their index, for Japanese and Korean, and DejaVu Sans for
 * Russian.
 */
#include "LanguageService.h"

#include "Localization/LocalizationManager.h"
#include "core/Engine.h"
#include "ui/FontAsset.h"

namespace scenes {
namespace {
// Faces of the CJK collection: 0 Japanese, 1 Korean.
constexpr const char* CjkCollection = "NotoSansCJK-Regular.ttc";
constexpr int JapaneseFace = 0;
constexpr int KoreanFace = 1;
}  // namespace

void BuildLanguageService(cv::Engine& engine) {
    cv::BuildScope scope(engine);
    auto& service = engine.CreateObject("LocalizationManager").AddComponent<Localization::LocalizationManager>();
    service.jpFont = cv::FontAsset{CjkCollection, JapaneseFace};
    service.krFont = cv::FontAsset{CjkCollection, KoreanFace};
    service.ruFont = cv::FontAsset::DejaVuSans();
}

}  // namespace scenes
