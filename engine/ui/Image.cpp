/*
 * Draws a picture or a plain colour as one stretched quad, nine border-preserving cells, a cropped
 * bar or a pie. Render picks the path: sliced pictures go to DrawSliced, the others settle their
 * rectangle first and then fetch a texture for exactly that pixel size. Two caches serve this:
 * natural_ holds the picture at its own size for measuring, sized_ the one that is drawn. Both are
 * tied to a renderer and start again when another one draws.
 */
#include "ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/FillGeometry.h"

namespace cv {

namespace {

int Pixels(float size) { return static_cast<int>(std::lround(size)); }

// Clockwise on screen from the top left, with y growing downwards.
void Corners(const RectF& r, Vec2 out[4]) {
    out[0] = {r.x, r.y};
    out[1] = {r.x + r.w, r.y};
    out[2] = {r.x + r.w, r.y + r.h};
    out[3] = {r.x, r.y + r.h};
}

}  // namespace

void Image::SetPicture(std::string dataPath) {
    if (dataPath == picture_) return;
    picture_ = std::move(dataPath);
    // Forgets the old picture's texture so NaturalSize looks up the new path; sized_ learns its
    // path in Fetch.
    natural_ = {};
}

const Texture* Image::Fetch(Renderer& renderer, int pixelWidth, int pixelHeight) {
    if (sizedFor_ != &renderer) {
        sized_ = {};
        sizedFor_ = &renderer;
    }
    sized_.SetPath(picture_);
    return sized_.Get(renderer, pixelWidth, pixelHeight);
}

Vec2 Image::NaturalSize(Renderer& renderer) {
    // The renderer is remembered even when the lookup gives null, so a missing picture is not
    // asked for again until the path or the renderer changes.
    if (natural_.renderer != &renderer) natural_ = {&renderer, renderer.Picture(picture_)};
    const Texture* t = natural_.texture.get();
    return t ? Vec2{static_cast<float>(t->Width()), static_cast<float>(t->Height())} : Vec2{};
}

RectF Image::Fitted(Renderer& renderer, const RectF& rect) {
    const Vec2 natural = NaturalSize(renderer);
    if (natural.x <= 0.0f || natural.y <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return rect;
    // The smaller ratio keeps both sides inside: a 200x100 picture in a 100x100 rectangle gets
    // 0.5, becoming 100x50 with 25 pixels free above and below.
    const float fit = std::min(rect.w / natural.x, rect.h / natural.y);
    const Vec2 size = natural * fit;
    return {rect.x + (rect.w - size.x) * 0.5f, rect.y + (rect.h - size.y) * 0.5f, size.x, size.y};
}

void Image::Render(Renderer& renderer, const GraphicDraw& draw) {
    const Color color = DrawColor(draw);
    if (color.a <= 0.0f || draw.rect.w <= 0.0f || draw.rect.h <= 0.0f) return;
    // Without a picture there are no borders to keep, so a sliced image then goes on to the plain
    // fill.
    if (type_ == Type::Sliced && !picture_.empty()) {
        DrawSliced(renderer, draw, color);
        return;
    }
    const RectF rect = keepProportions_ && !picture_.empty() ? Fitted(renderer, draw.rect) : draw.rect;
    const Texture* texture = nullptr;
    if (!picture_.empty()) {
        texture = Fetch(renderer, Pixels(rect.w), Pixels(rect.h));
        // A null texture means plain colour further down, so a picture that could not be fetched
        // has to stop here or it would show as a solid block.
        if (!texture) return;
    }
    if (type_ != Type::Filled) {
        DrawStretched(renderer, texture, rect, {0, 0, 1, 1}, color);
    } else if (fillMethod_ == FillMethod::Horizontal) {
        // Rectangle and uv are cut by the same fraction, so a fill of 0.25 uncovers the left
        // quarter of the picture instead of squeezing all of it in.
        if (fillAmount_ > 0.0f)
            DrawStretched(renderer, texture, FillGeometry::Horizontal(rect, fillAmount_), {0, 0, fillAmount_, 1}, color);
    } else {
        DrawRadial(renderer, texture, rect, color);
    }
}

void Image::DrawStretched(Renderer& renderer, const Texture* texture, const RectF& rect, RectF uv, Color color) {
    if (!texture) {
        renderer.FillRect(rect, color);
        return;
    }
    Vec2 corners[4];
    Corners(rect, corners);
    renderer.DrawQuad(*texture, corners, uv, color);
}

void Image::DrawRadial(Renderer& renderer, const Texture* texture, const RectF& rect, Color color) {
    const std::vector<Vec2> points = FillGeometry::Radial360(rect, fillAmount_);
    if (points.empty()) return;
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    // The uv is the point's place in the whole rectangle, so the pie uncovers a picture that stays
    // put. Render has already turned away rectangles without width or height, which keeps the
    // divisions valid.
    for (Vec2 p : points) vertices.push_back({p, color, {(p.x - rect.x) / rect.w, (p.y - rect.y) / rect.h}});
    renderer.DrawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()));
}

void Image::DrawSliced(Renderer& renderer, const GraphicDraw& draw, Color color) {
    const Vec2 natural = NaturalSize(renderer);
    if (natural.x <= 0.0f || natural.y <= 0.0f) return;
    // The requested size leaves out draw.scale, so a press animation does not ask for a new
    // texture size every frame.
    const Texture* texture = Fetch(renderer, Pixels(natural.x * draw.pixelScale), Pixels(natural.y * draw.pixelScale));
    if (!texture) return;
    const RectF& r = draw.rect;
    const float kx = draw.pixelScale * draw.scale.x;
    const float ky = draw.pixelScale * draw.scale.y;
    // Borders wider than the rectangle shrink together so the corners still meet.
    const float fit = std::min({1.0f, r.w / std::max((border_.left + border_.right) * kx, 1e-3f),
                                r.h / std::max((border_.top + border_.bottom) * ky, 1e-3f)});
    // With left and right borders of 20, kx 1 and a width of 30, fit is 0.75: both borders become
    // 15 and the middle column has no width.
    const std::array<float, 4> xs{r.x, r.x + border_.left * kx * fit, r.x + r.w - border_.right * kx * fit, r.x + r.w};
    const std::array<float, 4> ys{r.y, r.y + border_.top * ky * fit, r.y + r.h - border_.bottom * ky * fit, r.y + r.h};
    // Texture cuts ignore fit and scale: a border of 20 in a picture 100 wide always cuts at 0.2.
    const std::array<float, 4> us{0.0f, border_.left / natural.x, 1.0f - border_.right / natural.x, 1.0f};
    const std::array<float, 4> vs{0.0f, border_.top / natural.y, 1.0f - border_.bottom / natural.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const RectF cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Borders of zero and a middle squeezed away by fit leave cells with nothing to draw.
            if (cell.w <= 0.0f || cell.h <= 0.0f) continue;
            DrawStretched(renderer, texture, cell, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color);
        }
    }
}

}  // namespace cv
