#include "render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/Log.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "render/PixelLoops.h"
#include "render/SdlTexture.h"

namespace cv {
namespace {

constexpr std::size_t ScratchKeptPixels = 64 * 1024;  // more than a run of the light map's tiles

Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Texture* HandleOf(const Texture& texture) { return static_cast<const SdlTexture&>(texture).Handle(); }

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && std::string_view(s).substr(s.size() - tail.size()) == tail;
}

/// The surface's pixels as 0xAARRGGBB rows, the screen's own layout, so copies need no conversion.
PictureDiskCache::Raster RasterOf(SDL_Surface* surface) {
    PictureDiskCache::Raster raster{surface->w, surface->h, {}};
    raster.argb.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, raster.argb.data(), surface->w * 4);
    return raster;
}

/// Narrows a scaled copy along one axis to the part inside [0, size): the source to whole pixels
/// covering what shows, the destination to where those pixels land. False when nothing shows.
bool CropAxis(int& source, int& sourceLength, int& dest, int& destLength, int size) {
    const int first = std::max(dest, 0);
    const int end = std::min(dest + destLength, size);
    if (first >= end) return false;
    if (first == dest && end == dest + destLength) return true;
    const double perPixel = static_cast<double>(sourceLength) / destLength;
    const int from = static_cast<int>(std::floor((first - dest) * perPixel));
    const int to = std::min(sourceLength, static_cast<int>(std::ceil((end - dest) * perPixel)));
    const int newDest = dest + static_cast<int>(std::lround(from / perPixel));
    destLength = dest + static_cast<int>(std::lround(to / perPixel)) - newDest;
    dest = newDest;
    source += from;
    sourceLength = to - from;
    return destLength > 0 && sourceLength > 0;
}

/// Each row's runs of pixels that hold something, solid or not. Runs shorter than a few pixels join
/// their neighbours as partly covered ones: blending takes clear and solid pixels as they are.
void RunsOf(const uint32_t* argb, int width, int height, PictureRows& rows) {
    constexpr int Shortest = 8;
    if (width > 0xffff) return;
    rows.rowStart.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        rows.rowStart.push_back(static_cast<uint32_t>(rows.runs.size()));
        const uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * width;
        const auto kind = [&](int x) { return (row[x] >> 24) == 0u ? 0 : (row[x] >> 24) == 255u ? 2 : 1; };
        for (int x = 0; x < width;) {
            const int k = kind(x);
            int end = x + 1;
            if (k == 1) {
                while (end < width && kind(end) == 1) ++end;
            } else {
                end = pixels::RunEnd(row, end, width, k == 0 ? 0u : 255u);
            }
            const bool lone = end - x < Shortest && x > 0 && end < width;  // between others: part of a mixed run
            if (k == 0 && !lone) {
                x = end;
                continue;
            }
            const bool solid = k == 2 && !lone;
            if (!rows.runs.empty() && rows.runs.size() > rows.rowStart.back() && !solid && !rows.runs.back().solid &&
                rows.runs.back().end == x) {
                rows.runs.back().end = static_cast<uint16_t>(end);  // one mixed run goes on
            } else {
                rows.runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(end), solid});
            }
            x = end;
        }
    }
    rows.rowStart.push_back(static_cast<uint32_t>(rows.runs.size()));
}

/// Where a picture is clear, solid, and the clear columns of each band of rows.
PictureRows RowsOf(const uint32_t* argb, int width, int height) {
    const auto rowIs = [&](int y, uint32_t alpha) {
        const uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * width;
        return std::all_of(row, row + width, [alpha](uint32_t p) { return (p >> 24) == alpha; });
    };
    PictureRows rows{0, height, {}, {}, {}};
    while (rows.clear < height && rowIs(rows.clear, 0u)) ++rows.clear;
    while (rows.opaqueFrom > rows.clear && rowIs(rows.opaqueFrom - 1, 0xffu)) --rows.opaqueFrom;
    constexpr int WorthBands = 128 * 128;  // smaller pictures cost more in copies than they save
    if (width * height >= WorthBands) {
        for (int top = 0; top < height; top += PictureRows::BandRows) {
            PictureRows::Span span{width, 0};
            for (int y = top; y < std::min(height, top + PictureRows::BandRows); ++y) {
                const uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * width;
                int first = 0;
                while (first < span.first && (row[first] >> 24) == 0u) ++first;
                int end = width;
                while (end > span.end && (row[end - 1] >> 24) == 0u) --end;
                span.first = std::min(span.first, first);
                span.end = std::max(span.end, end);
            }
            rows.bands.push_back(span);
        }
        RunsOf(argb, width, height, rows);
    }
    return rows;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* output)
    : renderer_(renderer),
      output_(output),
      software_(IsSoftware(renderer)),
      pictures_([this](const std::string& path, int w, int h) { return LoadPicture(path, w, h); }),
      exactPictures_([this](const std::string& path, int w, int h) { return LoadPicture(path, w, h); }) {}

SdlRenderer::~SdlRenderer() {
    alive_.reset();  // textures still held elsewhere must not touch the renderer SDL frees below
    SDL_DestroyRenderer(renderer_);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::shared_ptr<Texture> SdlRenderer::Wrap(SDL_Texture* texture, PictureRows rows) {
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(texture, std::weak_ptr<void>(alive_), std::move(rows));
}

std::shared_ptr<Texture> SdlRenderer::Picture(std::string_view dataPath, int pixelWidth, int pixelHeight) {
    return pictures_.Get(dataPath, pixelWidth, pixelHeight);
}

std::shared_ptr<Texture> SdlRenderer::PictureAtSize(std::string_view dataPath, int pixelWidth, int pixelHeight) {
    return exactPictures_.GetExact(dataPath, pixelWidth, pixelHeight);
}

PictureDiskCache& SdlRenderer::DiskCache() {
    // The preference folder is known only once the game has opened its store, after the window.
    const std::filesystem::path prefs = Prefs::Folder();
    std::filesystem::path folder = prefs.empty() ? std::filesystem::path{} : prefs / "pictures";
    if (!disk_ || folder != diskFolder_) {
        disk_.emplace(folder);
        diskFolder_ = std::move(folder);
    }
    return *disk_;
}

std::shared_ptr<Texture> SdlRenderer::LoadPicture(const std::string& dataPath, int width, int height) {
    // Every way this fails says why in one line; the caches remember the failure.
    const std::optional<std::string> read = DataFolder::ReadText(dataPath);  // a pipe or a folder is refused
    if (!read) return nullptr;
    const std::string& source = *read;
    if (source.empty()) {
        Log::Error("picture \"" + dataPath + "\" is empty");
        return nullptr;
    }
    const bool vector = EndsWith(dataPath, ".svg");
    // Large vector art rasterises slower than it loads, bucketed, exact or at its own size (0); a
    // picture asked for with a short longer side cannot be large.
    const int side = std::max(width, height);
    const bool keepOnDisk = vector && (side == 0 || side * side >= PictureDiskCache::MinimumPixels);
    if (keepOnDisk)
        if (std::shared_ptr<Texture> kept = TextureFromDisk(dataPath, width, height, source)) return kept;
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    SDL_Surface* surface = vector ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!surface) {
        Log::Error("picture \"" + dataPath + "\": " + IMG_GetError());
        return nullptr;
    }
    const PictureDiskCache::Raster raster = RasterOf(surface);
    SDL_FreeSurface(surface);
    if (keepOnDisk) DiskCache().Store(dataPath, width, height, source, raster);
    std::shared_ptr<Texture> texture = TextureFromArgb(raster);
    if (!texture) Log::Error("picture \"" + dataPath + "\": " + SDL_GetError());
    return texture;
}

std::shared_ptr<Texture> SdlRenderer::TextureFromArgb(const PictureDiskCache::Raster& raster) {
    // In software a streaming texture's pixels can be read in place (see CopyOnScreen) at no cost.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                             raster.width, raster.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, raster.argb.data(), raster.width * 4);
    return Wrap(texture, RowsOf(raster.argb.data(), raster.width, raster.height));
}

std::shared_ptr<Texture> SdlRenderer::TextureFromDisk(const std::string& dataPath, int width, int height,
                                                      std::string_view source) {
    // Decoded straight into the texture's own rows: a large background is not held twice.
    SDL_Texture* texture = nullptr;
    uint32_t* rows = nullptr;
    int w = 0;
    int h = 0;
    const auto into = [&](int width, int height) -> uint32_t* {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
        rows = static_cast<uint32_t*>(pixels);
        w = width;
        h = height;
        return pitch == width * 4 ? rows : nullptr;
    };
    const bool kept = DiskCache().LoadInto(dataPath, width, height, source, into);
    PictureRows pictureRows = kept ? RowsOf(rows, w, h) : PictureRows{};
    if (rows) SDL_UnlockTexture(texture);
    if (!kept) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    return Wrap(texture, std::move(pictureRows));
}

std::shared_ptr<Texture> SdlRenderer::TextureFromPixels(int width, int height, const void* rgba, int pitch) {
    if (width <= 0 || height <= 0) return nullptr;
    PictureDiskCache::Raster raster{width, height, std::vector<uint32_t>(std::size_t(width) * std::size_t(height))};
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, SDL_PIXELFORMAT_ARGB8888, raster.argb.data(),
                      width * 4);
    return TextureFromArgb(raster);
}

std::shared_ptr<Texture> SdlRenderer::CreateRenderTarget(int width, int height) {
    return Wrap(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
}

void SdlRenderer::SetRenderTarget(Texture* target) {
    ClearNow();
    SDL_SetRenderTarget(renderer_, target ? HandleOf(*target) : nullptr);
}

SDL_Surface* SdlRenderer::ScreenPixels() const {
    if (output_) return output_;
    if (!software_) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

bool SdlRenderer::LiftAndMultiply(Color lift, const std::vector<uint32_t>& factor) {
    const SDL_Color c = ToSdl(lift);
    const uint32_t added = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
    return OnScreen([&](const pixels::ArgbRows& screen) {
        if (factor.size() != static_cast<std::size_t>(screen.width) * static_cast<std::size_t>(screen.height)) return false;
        pixels::LiftAndMultiply(screen, added, factor);
        stats_.copiedPixels += static_cast<double>(screen.width) * screen.height;
        return true;
    });
}

template <class Work>
bool SdlRenderer::OnScreen(Work work) {
    ClearNow();
    if (SDL_GetRenderTarget(renderer_) || SDL_RenderIsClipEnabled(renderer_)) return false;
    SDL_Surface* screen = ScreenPixels();
    if (!screen) return false;
    const Uint32 format = screen->format->format;
    // A window's screen may lack alpha: the colours come out the same, what lands in the unused byte
    // is never shown.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_RenderFlush(renderer_);  // what was drawn before lands in the pixels first
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    const bool done = work(pixels::ArgbRows{static_cast<uint32_t*>(screen->pixels), screen->pitch, screen->w, screen->h});
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return done;
}

void SdlRenderer::Clear(Color color) {
    // In software the screen's clear waits for the first draw: a picture that covers the whole
    // screen (the sky) makes it needless, and it costs a pass over every pixel.
    pendingClear_ = color;
    if (!software_ || SDL_GetRenderTarget(renderer_)) ClearNow();
}

void SdlRenderer::ClearNow() {
    if (!pendingClear_) return;
    const SDL_Color c = ToSdl(*pendingClear_);
    pendingClear_.reset();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawQuad(const Texture& texture, const Vec2 corners[4], RectF uv, Color tint, BlendMode blend) {
    SDL_Texture* handle = HandleOf(texture);
    const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                         corners[0].x == corners[3].x && corners[1].x == corners[2].x;
    if (!upright) {
        ClearNow();
        SDL_SetTextureBlendMode(handle, ToSdl(blend));
        DrawQuadGeometry(texture, corners, uv, tint);
        return;
    }
    // Unrotated quads (every block of the mine) take the plain copy, the fastest path in software.
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(handle, c.a);
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    SDL_Rect source{static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround(uv.y * h)),
                          std::max(1, static_cast<int>(std::lround(uv.w * w))),
                          std::max(1, static_cast<int>(std::lround(uv.h * h)))};
    // Rounding both edges (not the origin and the width) keeps tiled blocks free of seams.
    const int left = static_cast<int>(std::lround(std::min(corners[0].x, corners[1].x)));
    const int right = static_cast<int>(std::lround(std::max(corners[0].x, corners[1].x)));
    const int top = static_cast<int>(std::lround(std::min(corners[0].y, corners[3].y)));
    const int bottom = static_cast<int>(std::lround(std::max(corners[0].y, corners[3].y)));
    if (right <= left || bottom <= top) return;
    SDL_Rect dest{left, top, right - left, bottom - top};
    // A picture rasterised for this size (rounded up) differs from the rounded edges by at most a
    // pixel: copied unscaled it costs a fraction of a scaled copy, and tiles still leave no gap.
    // A part of a picture (a panel's slice) keeps its edges, which its neighbours share, and
    // reads a texel more or less instead; moving the edge would open a seam between the slices.
    if (std::abs(dest.w - source.w) <= 1 && std::abs(dest.h - source.h) <= 1) {
        const int texelsX = texture.Width();
        const int texelsY = texture.Height();
        if (source.w == texelsX && source.h == texelsY) {
            dest.w = source.w;
            dest.h = source.h;
        } else if (dest.w <= texelsX && dest.h <= texelsY) {
            source.x = std::min(source.x, texelsX - dest.w);
            source.y = std::min(source.y, texelsY - dest.h);
            source.w = dest.w;
            source.h = dest.h;
        }
    }
    // Covering alpha adds nothing: an opaque picture is copied without blending; an opaque
    // multiply ignores the source's alpha, so the cheaper modulate gives the same colours.
    const PictureRows& rows = static_cast<const SdlTexture&>(texture).Rows();
    const bool covering = c.a == 255;
    const bool opaque = rows.opaqueFrom == 0 && covering;
    SDL_BlendMode mode = ToSdl(blend);
    if (opaque && blend == BlendMode::Alpha) mode = SDL_BLENDMODE_NONE;
    if (opaque && blend == BlendMode::Multiply) mode = SDL_BLENDMODE_MOD;
    const bool scaled = dest.w != source.w || dest.h != source.h;
    int flip = SDL_FLIP_NONE;
    if (corners[1].x < corners[0].x) flip |= SDL_FLIP_HORIZONTAL;
    if (corners[3].y < corners[0].y) flip |= SDL_FLIP_VERTICAL;
    ++stats_.copies;
    if (scaled) ++stats_.scaledCopies;
    if (pendingClear_ && mode == SDL_BLENDMODE_NONE && !SDL_GetRenderTarget(renderer_) && !SDL_RenderIsClipEnabled(renderer_)) {
        const Vec2 screen = OutputSize();
        if (dest.x <= 0 && dest.y <= 0 && dest.x + dest.w >= screen.x && dest.y + dest.h >= screen.y) {
            pendingClear_.reset();  // every pixel is about to be written
            ++stats_.skippedClears;
        }
    }
    ClearNow();
    const bool weighted = mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD || mode == SDL_BLENDMODE_MUL;
    if (flip == SDL_FLIP_NONE && !scaled && CopyOnScreen(handle, source, dest, c, mode, rows)) return;
    if (flip == SDL_FLIP_NONE && scaled && mode == SDL_BLENDMODE_MUL && c.r == 255 && c.g == 255 && c.b == 255 &&
        StretchMultiplyOnScreen(handle, source, dest))
        return;
    if (flip == SDL_FLIP_NONE && scaled && ScaledCopyOnScreen(static_cast<const SdlTexture&>(texture), source, dest, c, mode))
        return;
    if (weighted && !scaled && flip == SDL_FLIP_NONE) {
        // Where the picture is clear, these modes leave the screen as it is: clear rows and columns
        // are left out. Below a landscape's solid rows a covering blend is a plain copy.
        const int top = source.y;
        const int bottom = source.y + source.h;
        const int blendFrom = std::clamp(rows.clear, top, bottom);
        const bool solid = mode == SDL_BLENDMODE_BLEND && covering;
        const int opaqueFrom = solid ? std::clamp(rows.opaqueFrom, blendFrom, bottom) : bottom;
        if (blendFrom < opaqueFrom) ++stats_.blendedCopies;
        CopyRows(handle, source, dest, blendFrom, opaqueFrom, mode, &rows);
        CopyRows(handle, source, dest, opaqueFrom, bottom, SDL_BLENDMODE_NONE);
        return;
    }
    SDL_Rect target{};
    SDL_RenderGetViewport(renderer_, &target);
    // A scaled copy that overhangs the target is scaled whole into a scratch picture first: a glow
    // wider than the screen would cost tens of megabytes for the frame. Only what shows is copied.
    if (scaled && flip == SDL_FLIP_NONE &&
        !(CropAxis(source.x, source.w, dest.x, dest.w, target.w) && CropAxis(source.y, source.h, dest.y, dest.h, target.h)))
        return;
    if (mode != SDL_BLENDMODE_NONE) ++stats_.blendedCopies;
    stats_.copiedPixels += static_cast<double>(dest.w) * dest.h;
    SDL_SetTextureBlendMode(handle, mode);
    if (flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, handle, &source, &dest);
    else SDL_RenderCopyEx(renderer_, handle, &source, &dest, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderer::CopyOnScreen(SDL_Texture* handle, const SDL_Rect& source, const SDL_Rect& dest, SDL_Color tint,
                                int mode, const PictureRows& rows) {
    const pixels::Modulation by{tint.r, tint.g, tint.b, tint.a};
    if (mode == SDL_BLENDMODE_NONE && !by.None()) return false;  // rare: a tinted opaque copy stays SDL's
    if (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) return false;
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(handle, &format, &access, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    return OnScreen([&](const pixels::ArgbRows& screen) {
        const int x0 = std::max(dest.x, 0);
        const int y0 = std::max(dest.y, 0);
        const int x1 = std::min(dest.x + dest.w, screen.width);
        const int y1 = std::min(dest.y + dest.h, screen.height);
        if (x0 >= x1 || y0 >= y1) return true;  // nothing shows
        void* texels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(handle, nullptr, &texels, &pitch) != 0) return false;
        const pixels::ArgbRows picture{static_cast<uint32_t*>(texels), pitch, 0, 0};
        const pixels::Placement at{source.x + x0 - dest.x, source.y + y0 - dest.y, x0, y0, x1 - x0, y1 - y0};
        bool blended = mode != SDL_BLENDMODE_NONE;
        if (mode == SDL_BLENDMODE_NONE) {
            pixels::Copy(picture, screen, at);
        } else if (mode == SDL_BLENDMODE_ADD) {
            pixels::Add(picture, screen, at, by, rows);
        } else if (by.None()) {
            // Below a landscape's solid rows blending is a plain copy; above its clear ones, nothing.
            const int solid = std::clamp(rows.opaqueFrom - at.sourceY, 0, at.height);
            blended = std::clamp(rows.clear - at.sourceY, 0, solid) < solid;
            pixels::Blend(picture, screen, {at.sourceX, at.sourceY, at.x, at.y, at.width, solid}, rows);
            pixels::Copy(picture, screen, {at.sourceX, at.sourceY + solid, at.x, at.y + solid, at.width, at.height - solid});
        } else {
            pixels::BlendModulated(picture, screen, at, by, rows);
        }
        SDL_UnlockTexture(handle);
        if (blended) ++stats_.blendedCopies;
        ++stats_.onScreenCopies;
        stats_.copiedPixels += static_cast<double>(x1 - x0) * (y1 - y0);
        return true;
    });
}

bool SdlRenderer::StretchMultiplyOnScreen(SDL_Texture* handle, const SDL_Rect& source, const SDL_Rect& dest) {
    // A picture drawn into (the light map) is read back, only the part stretched: reading it costs a
    // sixteenth of the screen pixels it covers. Filtering holds the source's own edge pixels, so it
    // must not grow past them; a stretch hanging off the screen stays SDL's.
    int access = 0;
    if (SDL_QueryTexture(handle, nullptr, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_TARGET ||
        source.w < 2 || source.h < 2)
        return false;
    return OnScreen([&](const pixels::ArgbRows& screen) {
        if (dest.x < 0 || dest.y < 0 || dest.x + dest.w > screen.width || dest.y + dest.h > screen.height) return false;
        readBack_.resize(static_cast<std::size_t>(source.w) * static_cast<std::size_t>(source.h));
        SDL_SetRenderTarget(renderer_, handle);
        const bool read = SDL_RenderReadPixels(renderer_, &source, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), source.w * 4) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
        if (!read) return false;
        stretched_.resize(static_cast<std::size_t>(dest.w) * static_cast<std::size_t>(dest.h));
        const pixels::ArgbRows light{stretched_.data(), dest.w * 4, dest.w, dest.h};
        pixels::Stretch({readBack_.data(), source.w * 4, source.w, source.h}, light);
        pixels::Multiply(light, screen, {0, 0, dest.x, dest.y, dest.w, dest.h});
        ++stats_.blendedCopies;
        ++stats_.onScreenCopies;
        stats_.copiedPixels += static_cast<double>(dest.w) * dest.h;
        return true;
    });
}

bool SdlRenderer::ScaledCopyOnScreen(const SdlTexture& texture, const SDL_Rect& source, const SDL_Rect& dest,
                                      SDL_Color tint, int mode) {
    const pixels::Modulation by{tint.r, tint.g, tint.b, tint.a};
    if (mode == SDL_BLENDMODE_NONE && !by.None()) return false;
    if (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) return false;
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(texture.Handle(), &format, &access, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING || source.w < 2 || source.h < 2)
        return false;
    return OnScreen([&](const pixels::ArgbRows& screen) {
        // SDL cuts a stretch hanging off the screen its own way: that one stays SDL's.
        if (dest.x < 0 || dest.y < 0 || dest.x + dest.w > screen.width || dest.y + dest.h > screen.height) return false;
        const StretchCache::Key key{texture.Id(), source.x, source.y, source.w, source.h, dest.w, dest.h};
        const pixels::ArgbRows* scaled = stretches_.Find(key);
        pixels::ArgbRows scratch{};
        if (!scaled) {
            // A size that holds still is kept for the frames after; one that changes is stretched
            // into scratch rows, for this frame only.
            const pixels::ArgbRows* room = stretches_.HoldsStill(key) ? stretches_.Make(key) : nullptr;
            if (!room) {
                stretched_.resize(static_cast<std::size_t>(dest.w) * static_cast<std::size_t>(dest.h));
                scratch = {stretched_.data(), dest.w * 4, dest.w, dest.h};
                room = &scratch;
            }
            void* texels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(texture.Handle(), nullptr, &texels, &pitch) != 0) {
                if (room != &scratch) stretches_.Forget(key);
                return false;
            }
            const pixels::ArgbRows picture{static_cast<uint32_t*>(texels), pitch, 0, 0};
            pixels::Stretch({picture.Row(source.y) + source.x, pitch, source.w, source.h}, *room);
            SDL_UnlockTexture(texture.Handle());
            scaled = room;
        }
        static const PictureRows everyColumn;
        const pixels::Placement at{0, 0, dest.x, dest.y, dest.w, dest.h};
        if (mode == SDL_BLENDMODE_NONE) pixels::Copy(*scaled, screen, at);
        else if (mode == SDL_BLENDMODE_ADD) pixels::Add(*scaled, screen, at, by, everyColumn);
        else if (by.None()) pixels::Blend(*scaled, screen, at, everyColumn);
        else pixels::BlendModulated(*scaled, screen, at, by, everyColumn);
        // A large stretch not kept (a panel's first frame) leaves no large scratch behind.
        if (stretched_.capacity() > ScratchKeptPixels) std::vector<uint32_t>().swap(stretched_);
        if (mode != SDL_BLENDMODE_NONE) ++stats_.blendedCopies;
        ++stats_.onScreenCopies;
        stats_.copiedPixels += static_cast<double>(dest.w) * dest.h;
        return true;
    });
}

bool SdlRenderer::MultiplyOnScreen(RectF rect, SDL_Color color) {
    return OnScreen([&](const pixels::ArgbRows& screen) {
        // Whole pixels as SDL takes them: origin and size each cut to an integer, at least one wide.
        const auto x = static_cast<int>(rect.x);
        const auto y = static_cast<int>(rect.y);
        const int x0 = std::max(x, 0);
        const int y0 = std::max(y, 0);
        const int x1 = std::min(x + std::max(static_cast<int>(rect.w), 1), screen.width);
        const int y1 = std::min(y + std::max(static_cast<int>(rect.h), 1), screen.height);
        if (x0 < x1 && y0 < y1)
            pixels::MultiplyFill(screen, x0, y0, x1, y1,
                                 static_cast<uint32_t>(color.r) << 16 | static_cast<uint32_t>(color.g) << 8 | color.b);
        ++stats_.onScreenFills;
        return true;
    });
}

void SdlRenderer::CopyRows(SDL_Texture* handle, const SDL_Rect& source, const SDL_Rect& dest, int from, int to, int mode,
                           const PictureRows* rows) {
    if (from >= to) return;
    SDL_SetTextureBlendMode(handle, static_cast<SDL_BlendMode>(mode));
    const auto copy = [&](int y0, int y1, int x0, int x1) {
        if (y0 >= y1 || x0 >= x1) return;
        const SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
        const SDL_Rect at{dest.x + (x0 - source.x), dest.y + (y0 - source.y), x1 - x0, y1 - y0};
        stats_.copiedPixels += static_cast<double>(at.w) * at.h;
        SDL_RenderCopy(renderer_, handle, &part, &at);
    };
    if (!rows || rows->bands.empty()) {
        copy(from, to, source.x, source.x + source.w);
        return;
    }
    const int bandRows = PictureRows::BandRows;
    for (int band = from / bandRows; band * bandRows < to && band < static_cast<int>(rows->bands.size()); ++band) {
        const PictureRows::Span& span = rows->bands[static_cast<std::size_t>(band)];
        copy(std::max(from, band * bandRows), std::min(to, (band + 1) * bandRows), std::max(source.x, span.first),
             std::min(source.x + source.w, span.end));
    }
}

void SdlRenderer::DrawQuadGeometry(const Texture& texture, const Vec2 corners[4], RectF uv, Color tint) {
    SDL_Texture* handle = HandleOf(texture);
    SDL_SetTextureColorMod(handle, 255, 255, 255);  // the tint travels in the vertex colours
    SDL_SetTextureAlphaMod(handle, 255);
    const SDL_Color c = ToSdl(tint);
    const SDL_FPoint uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, uvs[i]};
    static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, handle, v, 4, Indices, 6);
}

void SdlRenderer::DrawTriangles(const Texture* texture, const Vertex* vertices, int count, BlendMode blend) {
    ClearNow();
    if (count < 3) return;
    SDL_Texture* handle = texture ? HandleOf(*texture) : nullptr;
    if (handle) {
        SDL_SetTextureBlendMode(handle, ToSdl(blend));
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    scratch_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        scratch_[static_cast<std::size_t>(i)] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, handle, scratch_.data(), count - count % 3, nullptr, 0);
}

void SdlRenderer::FillRect(RectF rect, Color color, BlendMode blend) {
    ClearNow();
    const SDL_Color c = ToSdl(color);
    if (blend == BlendMode::Multiply && c.a == 255 && MultiplyOnScreen(rect, c)) return;
    // An opaque multiply is a modulate, which SDL fills several times faster.
    SDL_SetRenderDrawBlendMode(renderer_, blend == BlendMode::Multiply && c.a == 255 ? SDL_BLENDMODE_MOD : ToSdl(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::SetClip(std::optional<RectF> rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x = static_cast<int>(std::floor(rect->x));
    const int y = static_cast<int>(std::floor(rect->y));
    const SDL_Rect r{x, y, static_cast<int>(std::ceil(rect->x + rect->w)) - x,
                     static_cast<int>(std::ceil(rect->y + rect->h)) - y};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::Present() {
    ClearNow();
    SDL_RenderPresent(renderer_);
    stretches_.NextFrame();
}

bool SdlRenderer::SetVsync(bool on) { return SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0; }

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    ClearNow();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    // The encoder does not report failed writes (a full disk); the close, which writes the rest, does.
    SDL_RWops* out = ok ? SDL_RWFromFile(file.string().c_str(), "wb") : nullptr;
    ok = out && IMG_SavePNG_RW(shot, out, 0) == 0;
    if (out && SDL_RWclose(out) != 0) ok = false;
    if (!ok) Log::Error("screenshot \"" + file.string() + "\" failed: " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace cv
