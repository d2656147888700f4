/*
 * Maps the stored quality level to post-processing and rain; calling UpdateGraphics again applies
 * a changed level.
 */
#include "GraphicsQualitySystem.h"

#include "DataBase/DB.h"
#include "core/Engine.h"

using DataBase::DB;

void GraphicsQualitySystem::UpdateGraphics() {
    const int level = DB::Access->GraphicsQuality();
    if (level == DB::MediumGraphicsQuality || level == DB::HighGraphicsQuality) {
        postProcessing->SetActive(level == DB::HighGraphicsQuality);
        EnableRain();
    } else {
        postProcessing->SetActive(false);
        RemoveRain();
    }
}

void GraphicsQualitySystem::EnableRain() {
    // currentRain tracks a single copy, so the old one must go before the reference is
    // overwritten.
    RemoveRain();
    currentRain = GetEngine().Instantiate(rainTemplate, rainTemplatePosition, rainTemplateRotation);
}

void GraphicsQualitySystem::RemoveRain() {
    if (currentRain) GetEngine().Destroy(*currentRain);
}
