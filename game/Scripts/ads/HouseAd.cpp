/*
 * Serves as the network's presenter from Awake to OnDestroy; Present stores the callback, shows
 * the panel and stops time, which Close undoes.
 */
#include "ads/HouseAd.h"

#include <utility>

#include "core/SceneObject.h"
#include "core/Time.h"
#include "platform/AdScreen.h"
#include "ui/Button.h"

void HouseAd::Awake() {
    network->SetPresenter(this);
    closeButton->OnClick().Add(this, &HouseAd::Close);
}

void HouseAd::OnDestroy() {
    if (network && network->Presenter() == this) network->SetPresenter(nullptr);
    if (_onClosed) cv::Time::SetHeldStill(false);  // an ad still up
}

void HouseAd::Present(std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    screen->SetActive(true);
    cv::Time::SetHeldStill(true);
}

bool HouseAd::IsShowing() const { return screen && screen->ActiveSelf(); }

void HouseAd::Close() {
    screen->SetActive(false);
    cv::Time::SetHeldStill(false);
    // Emptied before the call, so a callback that presents another ad does not have its new
    // callback wiped.
    if (auto closed = std::exchange(_onClosed, nullptr)) closed();
}
