#include "FadeAnimation.h"

#include "core/SceneObject.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

void FadeAnimation::Awake() {
    _canvasGroup = GetComponent<cv::CanvasGroup>();
    _image = GetComponent<cv::Image>();
    _text = GetComponent<cv::Text>();
}

void FadeAnimation::OnEnable() {
    StopAllRoutines();
    if (_fadeOuts.Any())
        StartFadeOuts();
    else if (_canvasGroup)
        StartRoutine(StartFadedAnim(_canvasGroup));
    else if (_image)
        StartRoutine(StartFadedAnim(cv::Ref<cv::Graphic>(_image)));
    else if (_text)
        StartRoutine(StartFadedAnim(cv::Ref<cv::Graphic>(_text)));
}

void FadeAnimation::OnDisable() {
    StopAllRoutines();
    // Hidden by itself (or at the end of its own fade-out), it is done; hidden with its parent, it
    // still owes the fade-outs asked for.
    if (!Owner().ActiveSelf() || !Enabled()) _fadeOuts = {};
}

void FadeAnimation::EndFadeAnimText() {
    if (!Owner().ActiveSelf()) return;  // already gone
    ++_fadeOuts.text;
    if (IsActiveAndEnabled()) StartRoutine(EndFadedAnim(cv::Ref<cv::Graphic>(_text)));
}

void FadeAnimation::EndFadeAnimImage() {
    if (!Owner().ActiveSelf()) return;
    ++_fadeOuts.image;
    if (IsActiveAndEnabled()) StartRoutine(EndFadedAnim(cv::Ref<cv::Graphic>(_image)));
}

void FadeAnimation::EndFadeAnimCanvasGroup() {
    if (!Owner().ActiveSelf()) return;
    _fadeOuts.canvasGroup = true;
    if (!IsActiveAndEnabled()) return;
    StopRoutine(_canvasGroupFadeOut);
    _canvasGroupFadeOut = StartRoutine(EndFadedAnim(_canvasGroup));
}

void FadeAnimation::StartFadeOuts() {
    for (int i = 0; i < _fadeOuts.text; ++i) StartRoutine(EndFadedAnim(cv::Ref<cv::Graphic>(_text)));
    for (int i = 0; i < _fadeOuts.image; ++i) StartRoutine(EndFadedAnim(cv::Ref<cv::Graphic>(_image)));
    if (_fadeOuts.canvasGroup) _canvasGroupFadeOut = StartRoutine(EndFadedAnim(_canvasGroup));
}

// Both fades wait between steps by the same rule; a wait never ends before the next frame, so a
// time-based step is at least one frame long and stands still while the time scale is 0.

template <class Target>
cv::Routine FadeAnimation::StartFadedAnim(cv::Ref<Target> target) {
    if (isWithScale) StartRoutine(UpScaling());
    // Starts from invisible whatever alpha the last use left. With the default step of 0.01, full
    // opacity takes about 100 steps.
    target->SetAlpha(0.0f);
    // The target is tested again after each wait, since it may have been destroyed meanwhile.
    while (target && target->Alpha() < 1.0f) {
        target->SetAlpha(target->Alpha() + fadingStep);
        if (isFadeAnimByFrame)
            co_await cv::WaitFrame{};
        else
            co_await cv::WaitSeconds{fadingSubTime};
    }
}

template <class Target>
cv::Routine FadeAnimation::EndFadedAnim(cv::Ref<Target> target) {
    // Runs beside the fade and is not waited for; the fade alone decides when the object goes,
    // even if the shrinking is unfinished.
    if (isWithScale) StartRoutine(DownScaling());
    while (target && target->Alpha() > 0.0f) {
        target->SetAlpha(target->Alpha() - fadingStep);
        if (isFadeAnimByFrame)
            co_await cv::WaitFrame{};
        else
            co_await cv::WaitSeconds{fadingSubTime};
    }
    // Deactivating stops this routine and the scaling with it.
    Owner().SetActive(false);
}

// From 0.5 to 1 at the default 0.02 per frame takes about 25 frames. Only x is tested, as both
// axes move together.
cv::Routine FadeAnimation::UpScaling() {
    elementTransform->GetTransform().SetLocalScale({0.5f, 0.5f});
    while (elementTransform && elementTransform->GetTransform().LocalScale().x < 1.0f) {
        cv::Transform& t = elementTransform->GetTransform();
        t.SetLocalScale(t.LocalScale() + cv::Vec2{scaleStep, scaleStep});
        co_await cv::WaitFrame{};
    }
}

cv::Routine FadeAnimation::DownScaling() {
    elementTransform->GetTransform().SetLocalScale({1.0f, 1.0f});
    while (elementTransform && elementTransform->GetTransform().LocalScale().x > 0.0f) {
        cv::Transform& t = elementTransform->GetTransform();
        t.SetLocalScale(t.LocalScale() - cv::Vec2{scaleStep, scaleStep});
        co_await cv::WaitFrame{};
    }
}
