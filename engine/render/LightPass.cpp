/*
 * Lights the picture drawn so far in two steps. With an ambient colour, a small light map is
 * cleared to that colour, has the lights added and is multiplied over the screen, where tiles no
 * light reaches get a plain fill instead. The glows are added last, so the darkness does not dim
 * them. The tile marking must reach at least as far as the light map's quads, or lit areas would
 * be filled with plain ambient.
 */
#include "render/LightPass.h"

#include <algorithm>
#include <cmath>

#include "core/Transform.h"
#include "render/Camera.h"
#include "render/Light2D.h"
#include "render/ProceduralTextures.h"

namespace cv {
namespace {

constexpr int LightMapDivisor = 4;  // a soft light map costs a sixteenth of the fill
constexpr int LitTile = 16 * LightMapDivisor;  // screen pixels a side, whole light map pixels
constexpr float BloomReach = 1.8f;  // the bloom's halo over the light's radius
constexpr float BloomOpacity = 0.35f;
constexpr float GlowInDarkness = 0.35f;  // the glow's opacity over a light map, which already lights

void QuadAround(Vec2 centre, float halfSize, Vec2 out[4]) {
    out[0] = {centre.x - halfSize, centre.y - halfSize};
    out[1] = {centre.x + halfSize, centre.y - halfSize};
    out[2] = {centre.x + halfSize, centre.y + halfSize};
    out[3] = {centre.x - halfSize, centre.y + halfSize};
}

}  // namespace

void LightPass::Draw(Renderer& renderer, const Camera& camera, float bloom) {
    // Made on the first draw and asked for again each frame while it is missing. It only feeds the
    // light map; the glows on screen come from glows_.
    if (!glow_) glow_ = ProceduralTextures::RadialGlow(renderer, 128);
    glows_.NextFrame();
    GlowTextures::Profile profile{1.0f, bloom > 0.0f ? BloomOpacity * bloom : 0.0f, BloomReach};
    if (const std::optional<Color> ambient = camera.Ambient()) {
        DrawLightMap(renderer, camera, *ambient);
        // Only the core is lowered, the halo keeps its opacity: with bloom 1 the two add up to 0.7
        // here, against 1.35 without ambient.
        profile.core = GlowInDarkness;
    }
    DrawGlows(renderer, camera, profile);
}

void LightPass::DrawLightMap(Renderer& renderer, const Camera& camera, Color ambient) {
    const Vec2 screen = renderer.OutputSize();
    if (!lightMap_ || !(lightMapFor_ == screen)) {
        // Made again when the output size changes, and tried again each frame while there is none.
        // A 1280 by 720 output gives 320 by 180; the lower limit of 1 keeps a tiny output from
        // asking for an empty target.
        lightMap_ = renderer.CreateRenderTarget(std::max(1, static_cast<int>(screen.x) / LightMapDivisor),
                                                std::max(1, static_cast<int>(screen.y) / LightMapDivisor));
        lightMapFor_ = screen;
    }
    if (!lightMap_ || !glow_) {
        // Without render targets the darkness still falls, only lights cannot lift it.
        renderer.FillRect({0, 0, screen.x, screen.y}, ambient.WithAlpha(1.0f), BlendMode::Multiply);
        return;
    }
    renderer.SetRenderTarget(lightMap_.get());
    // The ambient colour is the floor: the additive lights can only raise it.
    renderer.Clear(ambient.WithAlpha(1.0f));
    const float scale = 1.0f / LightMapDivisor;
    const float ppu = camera.PixelsPerUnit() * scale;
    for (const Light2D* light : Registry<Light2D>::Items()) {
        Vec2 corners[4];
        QuadAround(camera.WorldToScreen(light->GetTransform().Position()) * scale, light->Radius() * ppu, corners);
        renderer.DrawQuad(*glow_, corners, {0, 0, 1, 1}, light->GetColor().WithAlpha(Clamp01(light->Intensity())),
                          BlendMode::Additive);
    }
    // Drawing must go back to the screen before the map itself is used as a texture.
    renderer.SetRenderTarget(nullptr);
    MultiplyByLightMap(renderer, camera, ambient);
}

void LightPass::MultiplyByLightMap(Renderer& renderer, const Camera& camera, Color ambient) {
    // Where no light reaches, the light map holds only the ambient colour: there a multiplying fill
    // does the same for a third of the cost of a stretched copy. Tiles touched by a light's square
    // (widened by the filter's reach) take the copy, a run of tiles at a time.
    const Vec2 screen = renderer.OutputSize();
    // Rounded up so that a partial tile at the edge counts: 720 pixels make 12 rows, the last only
    // 16 pixels high.
    const int columns = (static_cast<int>(screen.x) + LitTile - 1) / LitTile;
    const int rows = (static_cast<int>(screen.y) + LitTile - 1) / LitTile;
    lit_.assign(static_cast<std::size_t>(columns * rows), 0);
    const float ppu = camera.PixelsPerUnit();
    const auto tileOf = [](float pixels, int count) {
        return std::clamp(static_cast<int>(std::floor(pixels / LitTile)), 0, count - 1);
    };
    for (const Light2D* light : Registry<Light2D>::Items()) {
        const Vec2 at = camera.WorldToScreen(light->GetTransform().Position());
        const float reach = light->Radius() * ppu + LightMapDivisor;
        // tileOf clamps to the grid, so a light wholly off screen would otherwise mark tiles at
        // the edge.
        if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > screen.x || at.y - reach > screen.y) continue;
        for (int y = tileOf(at.y - reach, rows); y <= tileOf(at.y + reach, rows); ++y)
            for (int x = tileOf(at.x - reach, columns); x <= tileOf(at.x + reach, columns); ++x)
                lit_[static_cast<std::size_t>(y * columns + x)] = 1;
    }
    for (int y = 0; y < rows; ++y) {
        const float top = static_cast<float>(y * LitTile);
        const float height = std::min(static_cast<float>(LitTile), screen.y - top);
        for (int x = 0; x < columns;) {
            const uint8_t kind = lit_[static_cast<std::size_t>(y * columns + x)];
            int end = x + 1;
            while (end < columns && lit_[static_cast<std::size_t>(y * columns + end)] == kind) ++end;
            const float left = static_cast<float>(x * LitTile);
            const float width = std::min(static_cast<float>(end * LitTile), screen.x) - left;
            if (kind) {
                const Vec2 corners[4] = {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
                // The source is in fractions of the map, so dividing screen pixels by the screen
                // size picks the matching area whatever the map's resolution.
                renderer.DrawQuad(*lightMap_, corners, {left / screen.x, top / screen.y, width / screen.x, height / screen.y},
                                  Color::White(), BlendMode::Multiply);
            } else {
                renderer.FillRect({left, top, width, height}, ambient.WithAlpha(1.0f), BlendMode::Multiply);
            }
            x = end;
        }
    }
}

void LightPass::DrawGlows(Renderer& renderer, const Camera& camera, const GlowTextures::Profile& profile) {
    const RectF view = camera.ViewRect();
    const float ppu = camera.PixelsPerUnit();
    for (const Light2D* light : Registry<Light2D>::Items()) {
        const Vec2 at = light->GetTransform().Position();
        // Culling uses the whole picture, halo included, or a bloom would vanish while its edge is
        // still in view.
        const float reach = light->Radius() * profile.Reach();
        if (at.x + reach < view.x || at.x - reach > view.x + view.w || at.y + reach < view.y ||
            at.y - reach > view.y + view.h)
            continue;
        const int asked = static_cast<int>(std::lround(2.0f * reach * ppu));
        const Texture* glow = glows_.Get(renderer, asked, profile);
        // The quad takes this size rather than the texture's, as Get may answer with a glow of
        // another size that has to be scaled.
        const int diameter = GlowTextures::DrawnDiameter(asked);
        if (!glow) return;
        // Whole pixels from a rounded corner, so the glow is copied at its own size.
        const Vec2 centre = camera.WorldToScreen(at);
        const Vec2 corner{std::round(centre.x - diameter * 0.5f), std::round(centre.y - diameter * 0.5f)};
        const auto d = static_cast<float>(diameter);
        const Vec2 corners[4] = {corner, {corner.x + d, corner.y}, {corner.x + d, corner.y + d}, {corner.x, corner.y + d}};
        const Color c = light->GetColor();
        // The picture's alpha peaks at 1, so AlphaScale puts back what was divided out: core 1 and
        // halo 0.35 at intensity 0.5, with an opaque colour, give 0.675. From an intensity of
        // about 0.74 the clamp holds it at 1.
        renderer.DrawQuad(*glow, corners, {0, 0, 1, 1},
                          c.WithAlpha(Clamp01(light->Intensity() * c.a * profile.AlphaScale())), BlendMode::Additive);
    }
}

}  // namespace cv
