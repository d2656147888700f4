/*
 * Works out the colour one draw uses.
 */
#include "ui/Graphic.h"

namespace cv {

Color Graphic::DrawColor(const GraphicDraw& draw) const {
    // Alphas still multiply here, so fading the graphic or its group fades the outline too.
    if (draw.silhouette) return draw.silhouette->WithAlpha(draw.silhouette->a * color_.a * draw.tint.a);
    return {color_.r * draw.tint.r, color_.g * draw.tint.g, color_.b * draw.tint.b, color_.a * draw.tint.a};
}

}  // namespace cv
