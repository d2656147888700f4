/*
 * Start freezes time only on the tip's first showing, and _isShowedByStart lets the OK click undo
 * just that freeze.
 */
#include "QuickTip.h"

#include "core/SceneObject.h"
#include "core/Time.h"
#include "platform/Prefs.h"

void QuickTip::Start() {
    if (cv::Prefs::GetInt(ShownKey, 0) != 0) return;
    qtPanel->SetActive(true);
    _isShowedByStart = true;
    cv::Prefs::SetInt(ShownKey, 1);
    cv::Time::SetTimeScale(0.0f);
}

void QuickTip::OnOKButtonClick() {
    if (!_isShowedByStart) return;
    cv::Time::SetTimeScale(1.0f);
    _isShowedByStart = false;
}
