#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "PictureCache.h"
#include "PictureDiskCache.h"
#include "Renderer.h"
#include "SdlTexture.h"
#include "StretchCache.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Texture;

namespace cv {

/// What the backend has drawn since it was made (compare two readings for one frame).
struct DrawStats {
    long copies = 0;         // upright textured quads
    long scaledCopies = 0;   // of them, the ones whose picture had to be scaled
    long blendedCopies = 0;  // of them, the ones blended with what was drawn before
    double copiedPixels = 0.0;  // of the screen, by those copies (clear parts left out are not counted)
    long onScreenCopies = 0;  // of the copies, the ones done on the screen's own pixels (in software)
    long onScreenFills = 0;   // multiplying fills done on the screen's own pixels (in software)
    long skippedClears = 0;   // clears of the screen left out: a picture covered it all (in software)
};

/// The SDL2 backend of Renderer. It owns the SDL renderer it is given; the window or surface it
/// draws to must outlive it. The same code draws to a window and, headless, to a software surface.
class SdlRenderer final : public Renderer {
public:
    /// `output`: the surface a software renderer made with SDL_CreateSoftwareRenderer draws to.
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* output = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 OutputSize() const override;
    std::shared_ptr<Texture> Picture(std::string_view dataPath, int pixelWidth = 0, int pixelHeight = 0) override;
    /// Large vector pictures are also kept on disk, in "pictures" beside the preference file.
    std::shared_ptr<Texture> PictureAtSize(std::string_view dataPath, int pixelWidth, int pixelHeight) override;
    std::shared_ptr<Texture> TextureFromPixels(int width, int height, const void* rgba, int pitch) override;

    void Clear(Color color) override;
    void DrawQuad(const Texture& texture, const Vec2 corners[4], RectF uv, Color tint,
                  BlendMode blend = BlendMode::Alpha) override;
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int count,
                       BlendMode blend = BlendMode::Alpha) override;
    void FillRect(RectF rect, Color color, BlendMode blend = BlendMode::Alpha) override;
    void SetClip(std::optional<RectF> rect) override;

    std::shared_ptr<Texture> CreateRenderTarget(int width, int height) override;
    void SetRenderTarget(Texture* target) override;
    /// In software, on the screen's own pixels; not while drawing into a texture or clipped.
    bool LiftAndMultiply(Color lift, const std::vector<uint32_t>& factor) override;

    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    /// Turns waiting for the display's refresh on or off.
    bool SetVsync(bool on);

    const DrawStats& Stats() const { return stats_; }

private:
    std::shared_ptr<Texture> LoadPicture(const std::string& dataPath, int width, int height);
    /// A static texture of 0xAARRGGBB pixels that knows its clear and its opaque rows.
    std::shared_ptr<Texture> TextureFromArgb(const PictureDiskCache::Raster& raster);
    /// The picture kept on disk for this size and source, or nullptr.
    std::shared_ptr<Texture> TextureFromDisk(const std::string& dataPath, int width, int height, std::string_view source);
    std::shared_ptr<Texture> Wrap(SDL_Texture* texture, PictureRows rows = {});
    /// Clears the screen now if a clear is waiting.
    void ClearNow();
    /// SDL_RenderCopy of source rows [from, to) to the rows they cover in `dest`, in a blend mode;
    /// with `rows`, only the columns of each band that hold anything.
    void CopyRows(SDL_Texture* handle, const SDL_Rect& source, const SDL_Rect& dest, int from, int to, int mode,
                  const PictureRows* rows = nullptr);
    /// Runs `work` on the screen's own pixels, in software, with what was drawn before already in
    /// them; false (nothing done) where they are out of reach: a graphics card's screen, a picture
    /// being drawn into, a clip, another layout, or `work` itself declining.
    template <class Work>
    bool OnScreen(Work work);
    /// An unscaled opaque, blending or additive copy from a streaming picture done on the screen's
    /// pixels; false (nothing drawn) where that cannot be. `rows`: the picture's clear columns.
    bool CopyOnScreen(SDL_Texture* handle, const SDL_Rect& source, const SDL_Rect& dest, SDL_Color tint, int mode,
                      const PictureRows& rows);
    /// An untinted multiplying stretch of a picture drawn into, done on the screen's pixels; false
    /// (nothing drawn) where that cannot be.
    bool StretchMultiplyOnScreen(SDL_Texture* handle, const SDL_Rect& source, const SDL_Rect& dest);
    /// A scaled opaque, blending or additive copy from a streaming picture done on the screen's
    /// pixels, the scaled picture kept for the frames after; false (nothing drawn) where that cannot be.
    bool ScaledCopyOnScreen(const SdlTexture& texture, const SDL_Rect& source, const SDL_Rect& dest, SDL_Color tint,
                            int mode);
    /// An opaque multiplying fill done on the screen's pixels, in software; false (nothing drawn)
    /// where that cannot be.
    bool MultiplyOnScreen(RectF rect, SDL_Color color);
    PictureDiskCache& DiskCache();
    void DrawQuadGeometry(const Texture& texture, const Vec2 corners[4], RectF uv, Color tint);

    /// The screen's pixels when drawing in software (a window's surface or the headless one).
    SDL_Surface* ScreenPixels() const;

    SDL_Renderer* renderer_;
    SDL_Surface* output_;
    bool software_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // textures free themselves only while set
    PictureCache pictures_;
    PictureCache exactPictures_;
    std::optional<PictureDiskCache> disk_;
    std::filesystem::path diskFolder_;
    DrawStats stats_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<uint32_t> readBack_;  // the part of a picture drawn into that a stretch reads
    std::vector<uint32_t> stretched_;  // that part stretched, or a stretch not kept, before it is drawn
    StretchCache stretches_;
    std::optional<Color> pendingClear_;  // the screen's clear, put off until something is drawn
};

}  // namespace cv
