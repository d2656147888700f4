#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class CanvasGroup;
class Graphic;
class Image;
class SceneObject;
class Text;
}  // namespace cv

/// Fades a user-interface element in whenever its object becomes active and, on request, out again,
/// after which the object deactivates itself. Callers show the element by activating it and hide it
/// with one of the EndFadeAnim operations; they never set its opacity themselves.
/// Alpha moves by fixed steps (not clamped), one per displayed frame or one every fadingSubTime
/// seconds of game time; the optional scaling always steps once per displayed frame.
/// A fade-out asked for outlives the element being hidden with its parent (a panel holding the HUD
/// off): when the element shows again, the fade-out goes on from where the alpha stands instead of a
/// fresh fade-in, so an element on its way out never stays for good.
class FadeAnimation final : public cv::Behaviour {
public:
    /// Seconds of game time between two alpha steps when not fading by frame.
    float fadingSubTime = 0.01f;
    /// Alpha change per step.
    float fadingStep = 0.01f;
    /// True: one alpha step per displayed frame; false: one every fadingSubTime seconds.
    bool isFadeAnimByFrame = false;
    /// Also grow from half size on showing and shrink on hiding.
    bool isWithScale = false;
    /// Scale change per frame, on x and y alike.
    float scaleStep = 0.02f;
    /// The object whose local scale the scaling sets; read only with isWithScale.
    cv::Ref<cv::SceneObject> elementTransform;

    /// Finds the canvas group, image and text on its own object (any may be absent).
    void Awake() override;
    /// Stops what ran and fades in the first target found: canvas group, else image, else text; or,
    /// shown again after a parent hid it mid fade-out, goes on with the fade-outs asked for.
    void OnEnable() override;
    /// Stops every fade and scaling; the fade-outs asked for are dropped unless only a parent hid it.
    void OnDisable() override;

    /// Fades the text out, then deactivates the object. Repeated calls run side by side.
    void EndFadeAnimText();
    /// Fades the image out (its colour kept), then deactivates the object.
    void EndFadeAnimImage();
    /// Fades the canvas group out, then deactivates the object; replaces an earlier canvas-group
    /// fade-out still running, so only one runs at a time.
    void EndFadeAnimCanvasGroup();

private:
    /// Text and image share their alpha through cv::Graphic; the canvas group has its own.
    template <class Target>
    cv::Routine StartFadedAnim(cv::Ref<Target> target);
    template <class Target>
    cv::Routine EndFadedAnim(cv::Ref<Target> target);
    cv::Routine UpScaling();
    cv::Routine DownScaling();
    void StartFadeOuts();

    /// Fade-outs asked for and not yet at their end, by target.
    struct FadeOuts {
        int text = 0;
        int image = 0;
        bool canvasGroup = false;
        bool Any() const { return text > 0 || image > 0 || canvasGroup; }
    };

    cv::Ref<cv::Image> _image;
    cv::Ref<cv::Text> _text;
    cv::Ref<cv::CanvasGroup> _canvasGroup;
    cv::RoutineId _canvasGroupFadeOut;
    FadeOuts _fadeOuts;
};
