/*
 * Turns camera height into a blend share: with the default bounds, y = -20 gives (-10 + 20) / 20 =
 * 0.5, an even mix.
 */
#include "DepthLight.h"

#include "core/SceneObject.h"
#include "render/Camera.h"

void DepthLight::LateRun() { mainCamera->SetAmbient(AmbientAt(mainCamera->GetTransform().Position().y)); }

cv::Color DepthLight::AmbientAt(float y) const {
    return cv::Color::Lerp(surfaceAmbient, deepAmbient, cv::Clamp01((surfaceY - y) / (surfaceY - deepY)));
}
