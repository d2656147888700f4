/*
 * Composes a frame from back to front. The post pass runs after the lights and before the layers,
 * so it grades the lights but leaves the layers untouched. Without a main camera the screen is
 * cleared to black and only the layers are drawn.
 */
#include "render/RenderSystem.h"

#include <algorithm>

#include "core/Guard.h"
#include "render/Camera.h"
#include "render/PostProcessing.h"
#include "render/WorldDrawable.h"

namespace cv {

void RenderSystem::AddLayer(DrawLayer& layer) {
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) layers_.push_back(&layer);
}

void RenderSystem::RemoveLayer(DrawLayer& layer) { std::erase(layers_, &layer); }

void RenderSystem::DrawFrame() {
    renderer_.SetClip(std::nullopt);
    // Emptied before the camera check, so DrawnLastFrame gives 0 for a frame without a camera.
    visible_.clear();
    Camera* camera = Camera::Main();
    if (!camera) {
        renderer_.Clear(Color::Black());
    } else {
        camera->SetScreenSize(renderer_.OutputSize());
        renderer_.Clear(camera->Background());
        DrawWorld(*camera);
        const PostProcessing* post = PostProcessing::Active();
        lights_.Draw(renderer_, *camera, post ? post->Bloom() : 0.0f);
        if (post) post_.Draw(renderer_, *post);
    }
    DrawLayers();
}

void RenderSystem::RenderFrame() {
    DrawFrame();
    renderer_.Present();
}

void RenderSystem::DrawWorld(Camera& camera) {
    const RectF view = camera.ViewRect();
    for (WorldDrawable* d : Registry<WorldDrawable>::Items())
        if (d->InView(view)) visible_.push_back(d);
    // Registry::Remove moves the last item into the gap, so the list order can change; the
    // creation index keeps drawables of equal sorting order from swapping between frames.
    std::sort(visible_.begin(), visible_.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        return a->SortingOrder() != b->SortingOrder() ? a->SortingOrder() < b->SortingOrder()
                                                      : a->CreationIndex() < b->CreationIndex();
    });
    for (WorldDrawable* d : visible_) d->DrawWorld(renderer_, camera);
}

void RenderSystem::DrawLayers() {
    // A snapshot, so a layer may add or remove layers while drawing.
    layerSnapshot_ = layers_;
    // Stable, so layers of equal DrawOrder draw in the order they were added.
    std::stable_sort(layerSnapshot_.begin(), layerSnapshot_.end(),
                     [](const DrawLayer* a, const DrawLayer* b) { return a->DrawOrder() < b->DrawOrder(); });
    for (DrawLayer* layer : layerSnapshot_) {
        // Compared by address before any call on it, since a removed layer may already be
        // destroyed. One added meanwhile waits for the next frame.
        if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) continue;  // removed meanwhile
        renderer_.SetClip(std::nullopt);
        GuardedCall("draw layer", "Draw", [&] { layer->Draw(renderer_); });
    }
    renderer_.SetClip(std::nullopt);
}

}  // namespace cv
