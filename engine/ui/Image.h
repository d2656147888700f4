#pragma once
#include <memory>
#include <string>

#include "render/SizedPicture.h"
#include "ui/Graphic.h"

namespace cv {

/// A picture of the data folder, or a plain colour when it has none, drawn over the rectangle and
/// tinted by its colour. Sliced images keep their borders at size (panels); filled images show a
/// part (bars: from the left; cooldowns: a pie clockwise from the top).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Radial360 };
    /// Border widths in pixels of the picture at its own size; drawn as as many reference pixels.
    struct Border {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    const std::string& Picture() const { return picture_; }
    /// A data path such as "sprites/ui/panel.svg"; empty for a plain colour.
    void SetPicture(std::string dataPath);
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    /// 0..1; used by filled images.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    Border SliceBorder() const { return border_; }
    void SetSliceBorder(Border border) { border_ = border; }
    void SetSliceBorder(float all) { border_ = {all, all, all, all}; }
    /// Fit the picture inside the rectangle, centred, instead of stretching it.
    bool KeepProportions() const { return keepProportions_; }
    void SetKeepProportions(bool on) { keepProportions_ = on; }

    void Render(Renderer& renderer, const GraphicDraw& draw) override;

private:
    /// The picture for this many pixels on screen: exact once the size holds (copied unscaled),
    /// the nearest it has while the size changes.
    const Texture* Fetch(Renderer& renderer, int pixelWidth, int pixelHeight);
    Vec2 NaturalSize(Renderer& renderer);
    RectF Fitted(Renderer& renderer, const RectF& rect);
    void DrawStretched(Renderer& renderer, const Texture* texture, const RectF& rect, RectF uv, Color color);
    void DrawSliced(Renderer& renderer, const GraphicDraw& draw, Color color);
    void DrawRadial(Renderer& renderer, const Texture* texture, const RectF& rect, Color color);

    std::string picture_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    Border border_;
    bool keepProportions_ = false;

    struct Natural {
        const Renderer* renderer = nullptr;
        std::shared_ptr<Texture> texture;  // at the picture's own size
    };
    Natural natural_;
    SizedPicture sized_;
    const Renderer* sizedFor_ = nullptr;
};

}  // namespace cv
