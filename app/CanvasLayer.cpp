/*
 * Passes one layer draw on to each canvas in Canvas::Active().
 */
#include "CanvasLayer.h"

#include "ui/Canvas.h"

namespace app {

void CanvasLayer::Draw(cv::Renderer& renderer) {
    for (cv::Canvas* canvas : cv::Canvas::Active()) canvas->Draw(renderer);
}

}  // namespace app
