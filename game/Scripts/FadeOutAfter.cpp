/*
 * Times a message from its showing to its fade-out.
 */
#include "FadeOutAfter.h"

#include "FadeAnimation.h"

void FadeOutAfter::OnEnable() { StartRoutine(Stay()); }

cv::Routine FadeOutAfter::Stay() {
    co_await cv::WaitSeconds{seconds};
    // Does nothing if the fade's object is already inactive.
    fade->EndFadeAnimText();
}
