/*
 * Grades the drawn frame by adding a lift, then multiplying by tint and vignette. Without a
 * vignette flat fills do it; otherwise the per-pixel factor is cached and handed to the renderer's
 * one-pass path, with a multiplied full-screen quad as the fallback.
 */
#include "render/PostPass.h"

#include "render/PostProcessing.h"
#include "render/ProceduralTextures.h"

namespace cv {
namespace {

// Dividing makes up for the multiply that follows: lift 0.1 under tint 0.5 is added as 0.2 and
// ends as 0.1. A zero tint blackens the channel whatever is added, so 0 will do.
float Over(float lift, float tint) { return tint > 0.0f ? Clamp01(lift / tint) : 0.0f; }

}  // namespace

void PostPass::Draw(Renderer& renderer, const PostProcessing& settings) {
    const Vec2 screen = renderer.OutputSize();
    const RectF all{0, 0, screen.x, screen.y};
    const Color tint = settings.TintStrength() > 0.0f
                           ? Color::Lerp(Color::White(), settings.Tint(), Clamp01(settings.TintStrength())).WithAlpha(1.0f)
                           : Color::White();
    const Color lift = settings.Lift();
    const Color added{Over(lift.r, tint.r), Over(lift.g, tint.g), Over(lift.b, tint.b), 1.0f};
    const bool lifts = lift.r > 0.0f || lift.g > 0.0f || lift.b > 0.0f;
    const float vignette = Clamp01(settings.Vignette());
    if (vignette <= 0.0f) {
        if (lifts) renderer.FillRect(all, added, BlendMode::Additive);
        if (settings.TintStrength() > 0.0f) renderer.FillRect(all, tint, BlendMode::Multiply);
        return;
    }
    // The initial finishVignette_ of -1 never matches, so the first frame with a vignette builds
    // the pixels.
    if (!(finishSize_ == screen) || !(finishTint_ == tint) || finishVignette_ != vignette) {
        finishPixels_ = ProceduralTextures::TintedVignettePixels(static_cast<int>(screen.x), static_cast<int>(screen.y),
                                                                 tint, vignette);
        // The texture holds the old factor; dropping it makes the fallback below build a new one.
        finish_.reset();
        finishSize_ = screen;
        finishTint_ = tint;
        finishVignette_ = vignette;
    }
    if (renderer.LiftAndMultiply(lifts ? added : Color::Black(), finishPixels_)) return;
    if (lifts) renderer.FillRect(all, added, BlendMode::Additive);
    if (!finish_)
        finish_ = ProceduralTextures::TintedVignette(renderer, static_cast<int>(screen.x), static_cast<int>(screen.y),
                                                     tint, vignette);
    if (!finish_) return;
    const Vec2 corners[4] = {{0, 0}, {screen.x, 0}, screen, {0, screen.y}};
    renderer.DrawQuad(*finish_, corners, {0, 0, 1, 1}, Color::White(), BlendMode::Multiply);
}

}  // namespace cv
