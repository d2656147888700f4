/*
 * Stands in for a real renderer so that tests can inspect draw calls as data. Draw calls append to
 * public lists in call order, while texture requests are noted and answered with a FakeTexture.
 * The lists grow until Forget empties them, so a test that looks at a single frame calls it first.
 */
#pragma once
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "render/Renderer.h"

namespace cv::test {

/// A texture that remembers its pixels (when it was made from pixels).
class FakeTexture : public Texture {
public:
    FakeTexture(int w, int h, std::vector<uint8_t> rgba = {}) : w_(w), h_(h), rgba_(std::move(rgba)) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    /// R, G, B, A of a pixel.
    std::array<uint8_t, 4> Pixel(int x, int y) const {
        // Needs a texture made from pixels and a position inside it, as nothing is checked here.
        // In a texture 8 wide, pixel (2, 1) starts at byte (1 * 8 + 2) * 4 = 40.
        std::array<uint8_t, 4> p{};
        std::memcpy(p.data(), &rgba_[(static_cast<std::size_t>(y) * w_ + x) * 4], 4);
        return p;
    }

private:
    int w_, h_;
    std::vector<uint8_t> rgba_;
};

/// Records what the user interface draws instead of drawing it.
class FakeRenderer : public Renderer {
public:
    struct Quad {
        // Not owned: the pointer is good only while the drawn texture lives.
        const Texture* texture;
        std::array<Vec2, 4> corners;
        RectF uv;
        Color tint;
        // Takes corners 0 and 2 as top left and bottom right, which holds for an upright quad:
        // (10, 20) and (110, 70) give a rectangle at (10, 20), 100 by 50.
        RectF Bounds() const { return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y}; }
    };
    struct Fill {
        RectF rect;
        Color color;
    };

    Vec2 OutputSize() const override { return size; }
    std::shared_ptr<Texture> Picture(std::string_view path, int w, int h) override {
        pictures.emplace_back(path);
        // A size of zero or less falls back to 64 by 32, and each call makes a new texture without
        // pixels.
        return std::make_shared<FakeTexture>(w > 0 ? w : 64, h > 0 ? h : 32);
    }
    std::shared_ptr<Texture> TextureFromPixels(int w, int h, const void* rgba, int pitch) override {
        ++texturesMade;
        std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
        // Source rows may be padded, so each is copied alone into a tight buffer: with w = 2 and a
        // pitch of 12, row 1 is read at byte 12 and stored at byte 8.
        for (int y = 0; y < h; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(y) * w * 4], static_cast<const uint8_t*>(rgba) + y * pitch, w * 4);
        return std::make_shared<FakeTexture>(w, h, std::move(pixels));
    }
    void Clear(Color) override {}
    void DrawQuad(const Texture& texture, const Vec2 c[4], RectF uv, Color tint, BlendMode) override {
        quads.push_back({&texture, {c[0], c[1], c[2], c[3]}, uv, tint});
    }
    void DrawTriangles(const Texture*, const Vertex* vertices, int count, BlendMode) override {
        // Copies the vertices, so the caller may reuse its array; each call stays a batch of its
        // own.
        triangles.emplace_back(vertices, vertices + count);
    }
    void FillRect(RectF rect, Color color, BlendMode) override { fills.push_back({rect, color}); }
    void SetClip(std::optional<RectF>) override {}
    void Present() override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    // Leaves texturesMade running, so compare it with an earlier reading.
    void Forget() {
        quads.clear();
        triangles.clear();
        fills.clear();
        pictures.clear();
    }

    Vec2 size{1920.0f, 1080.0f};
    std::vector<Quad> quads;
    std::vector<std::vector<Vertex>> triangles;
    std::vector<Fill> fills;
    std::vector<std::string> pictures;
    int texturesMade = 0;
};

}  // namespace cv::test
