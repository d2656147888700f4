#include "render/PostPass.h"

#include "render/PostProcessing.h"
#include "render/ProceduralTextures.h"

namespace cv {

void PostPass::Draw(Renderer& renderer, const PostProcessing& settings) {
    const Vec2 screen = renderer.OutputSize();
    const RectF all{0, 0, screen.x, screen.y};
    if (settings.TintStrength() > 0.0f)
        renderer.FillRect(all, Color::Lerp(Color::White(), settings.Tint(), Clamp01(settings.TintStrength())).WithAlpha(1.0f),
                          BlendMode::Multiply);
    if (const Color lift = settings.Lift(); lift.r > 0.0f || lift.g > 0.0f || lift.b > 0.0f)
        renderer.FillRect(all, lift.WithAlpha(1.0f), BlendMode::Additive);
    if (settings.Vignette() <= 0.0f) return;
    if (!vignette_) vignette_ = ProceduralTextures::Vignette(renderer, 64);
    if (!vignette_) return;
    const Vec2 corners[4] = {{0, 0}, {screen.x, 0}, screen, {0, screen.y}};
    renderer.DrawQuad(*vignette_, corners, {0, 0, 1, 1}, Color::White().WithAlpha(Clamp01(settings.Vignette())));
}

}  // namespace cv
