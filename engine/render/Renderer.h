#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace cv {

/// A rectangle in pixels (screen: origin top-left, y down) or in texture coordinates (0..1).
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

enum class BlendMode : uint8_t { Alpha, Additive, Multiply };

/// A picture on the graphics device. Created by a Renderer; freed when the last owner lets go.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;   // pixels
    virtual int Height() const = 0;  // pixels
};

/// One corner of a drawn triangle: screen position in pixels, colour, texture coordinate (0..1).
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// What the world and the user interface draw through. The SDL2 backend is the only one; headless
/// runs use it with SDL's dummy video driver and the software renderer.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Drawable size in pixels (already scaled for high-density displays).
    virtual Vec2 OutputSize() const = 0;

    /// A picture of the data folder (SVG rasterised at the asked size, or PNG), cached by path and
    /// size; nullptr (logged once) when it cannot be read. A size of 0 means the picture's own size.
    virtual std::shared_ptr<Texture> Picture(std::string_view dataPath, int pixelWidth = 0, int pixelHeight = 0) = 0;
    /// The picture rasterised at exactly this size (vector art keeps its proportions: the longer side
    /// is met), so a quad of that size draws it without scaling; held only while someone holds it.
    virtual std::shared_ptr<Texture> PictureAtSize(std::string_view dataPath, int pixelWidth, int pixelHeight) {
        return Picture(dataPath, pixelWidth, pixelHeight);
    }
    /// A texture from 32-bit RGBA pixels (byte order R, G, B, A in memory), rows of `pitch` bytes.
    virtual std::shared_ptr<Texture> TextureFromPixels(int width, int height, const void* rgba, int pitch) = 0;

    virtual void Clear(Color color) = 0;
    /// Textured quad: corners in screen pixels in the order top-left, top-right, bottom-right,
    /// bottom-left; `uv` picks the region of the texture; the tint multiplies the texture's colour.
    virtual void DrawQuad(const Texture& texture, const Vec2 corners[4], RectF uv, Color tint,
                          BlendMode blend = BlendMode::Alpha) = 0;
    /// Untextured or textured triangles (three vertices each).
    virtual void DrawTriangles(const Texture* texture, const Vertex* vertices, int count,
                               BlendMode blend = BlendMode::Alpha) = 0;
    virtual void FillRect(RectF rect, Color color, BlendMode blend = BlendMode::Alpha) = 0;
    /// Limits drawing to a screen rectangle; nullopt lifts the limit.
    virtual void SetClip(std::optional<RectF> rect) = 0;

    /// A texture that can be drawn into (the light map), or nullptr when the backend cannot.
    virtual std::shared_ptr<Texture> CreateRenderTarget(int /*width*/, int /*height*/) { return nullptr; }
    /// Sends drawing to a texture made by CreateRenderTarget, or back to the screen with nullptr.
    virtual void SetRenderTarget(Texture* /*target*/) {}
    /// Adds `lift` to every pixel of the screen, then multiplies each by the matching pixel of
    /// `factor` (0xAARRGGBB, alpha 255, rows of the screen's width): one pass where an added fill and a
    /// multiplied copy would make two. False, drawing nothing, when the screen's pixels are out of
    /// reach (a graphics card's) or another size; the caller then draws the two passes.
    virtual bool LiftAndMultiply(Color /*lift*/, const std::vector<uint32_t>& /*factor*/) { return false; }

    virtual void Present() = 0;
    /// Writes the frame drawn so far as a PNG file.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

/// Something drawn after the world, in ascending order (the user interface is one).
class DrawLayer {
public:
    virtual ~DrawLayer() = default;
    virtual int DrawOrder() const = 0;
    virtual void Draw(Renderer& renderer) = 0;
};

}  // namespace cv
