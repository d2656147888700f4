#include "render/LightPass.h"

#include <algorithm>

#include "core/Transform.h"
#include "render/Camera.h"
#include "render/Light2D.h"
#include "render/ProceduralTextures.h"

namespace cv {
namespace {

constexpr int LightMapDivisor = 4;  // a soft light map costs a sixteenth of the fill

void QuadAround(Vec2 centre, float halfSize, Vec2 out[4]) {
    out[0] = {centre.x - halfSize, centre.y - halfSize};
    out[1] = {centre.x + halfSize, centre.y - halfSize};
    out[2] = {centre.x + halfSize, centre.y + halfSize};
    out[3] = {centre.x - halfSize, centre.y + halfSize};
}

}  // namespace

void LightPass::Draw(Renderer& renderer, const Camera& camera, float bloom) {
    if (!glow_) glow_ = ProceduralTextures::RadialGlow(renderer, 128);
    if (const std::optional<Color> ambient = camera.Ambient()) {
        DrawLightMap(renderer, camera, *ambient);
        DrawGlows(renderer, camera, 1.0f, 0.35f);
    } else {
        DrawGlows(renderer, camera, 1.0f, 1.0f);
    }
    if (bloom > 0.0f) DrawGlows(renderer, camera, 1.8f, 0.35f * bloom);
}

void LightPass::DrawLightMap(Renderer& renderer, const Camera& camera, Color ambient) {
    const Vec2 screen = renderer.OutputSize();
    if (!lightMap_ || !(lightMapFor_ == screen)) {
        lightMap_ = renderer.CreateRenderTarget(std::max(1, static_cast<int>(screen.x) / LightMapDivisor),
                                                std::max(1, static_cast<int>(screen.y) / LightMapDivisor));
        lightMapFor_ = screen;
    }
    const Vec2 full[4] = {{0, 0}, {screen.x, 0}, screen, {0, screen.y}};
    if (!lightMap_ || !glow_) {
        // Without render targets the darkness still falls, only lights cannot lift it.
        renderer.FillRect({0, 0, screen.x, screen.y}, ambient.WithAlpha(1.0f), BlendMode::Multiply);
        return;
    }
    renderer.SetRenderTarget(lightMap_.get());
    renderer.Clear(ambient.WithAlpha(1.0f));
    const float scale = 1.0f / LightMapDivisor;
    const float ppu = camera.PixelsPerUnit() * scale;
    for (const Light2D* light : Registry<Light2D>::Items()) {
        Vec2 corners[4];
        QuadAround(camera.WorldToScreen(light->GetTransform().Position()) * scale, light->Radius() * ppu, corners);
        renderer.DrawQuad(*glow_, corners, {0, 0, 1, 1}, light->GetColor().WithAlpha(Clamp01(light->Intensity())),
                          BlendMode::Additive);
    }
    renderer.SetRenderTarget(nullptr);
    renderer.DrawQuad(*lightMap_, full, {0, 0, 1, 1}, Color::White(), BlendMode::Multiply);
}

void LightPass::DrawGlows(Renderer& renderer, const Camera& camera, float radiusFactor, float opacity) {
    if (!glow_) return;
    const RectF view = camera.ViewRect();
    const float ppu = camera.PixelsPerUnit();
    for (const Light2D* light : Registry<Light2D>::Items()) {
        const Vec2 at = light->GetTransform().Position();
        const float reach = light->Radius() * radiusFactor;
        if (at.x + reach < view.x || at.x - reach > view.x + view.w || at.y + reach < view.y ||
            at.y - reach > view.y + view.h)
            continue;
        Vec2 corners[4];
        QuadAround(camera.WorldToScreen(at), reach * ppu, corners);
        const Color c = light->GetColor();
        renderer.DrawQuad(*glow_, corners, {0, 0, 1, 1}, c.WithAlpha(Clamp01(light->Intensity() * c.a * opacity)),
                          BlendMode::Additive);
    }
}

}  // namespace cv
