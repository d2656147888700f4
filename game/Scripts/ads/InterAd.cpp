/*
 * Cycles one interstitial through load, show and reload. Start requests the first ad, the answer
 * waits in _handover until Update drains it, and the handlers then attached request the next ad
 * once this one closes or fails to open. A failed load is logged and leaves no ad until LoadAd is
 * called again.
 */
#include "ads/InterAd.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "platform/AdHandover.h"
#include "platform/AdNetwork.h"

InterAd::InterAd() : _handover(std::make_shared<cv::AdHandover>()) {}

InterAd::~InterAd() = default;

void InterAd::Awake() {
    if (InterAd* live = Instance.Get(); live && live != this) {
        GetEngine().Destroy(Owner());
        return;
    }
    _interstitialUnitId = isADKeyTest ? testUnitId : productionUnitId;
    Instance = this;
}

void InterAd::Start() { LoadAd(); }

void InterAd::Update() { _handover->Drain(); }

void InterAd::ShowAd() {
    if (!_interstitialAd || !_interstitialAd->CanShowAd()) return;
    // Counted before Show, so the failure handler has this show to take back.
    ++_adsShown;
    _interstitialAd->Show();
}

void InterAd::LoadAd() {
    // The old ad goes before the request, so ShowAd does nothing until the new one arrives.
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    cv::Log::Info("Loading the interstitial ad.");
    cv::AdRequest request;
    request.AddKeyword(requestKeyword);
    network->LoadInterstitial(
        _interstitialUnitId, request,
        cv::AdHandover::Forward<std::shared_ptr<cv::AdInterstitial>, std::optional<cv::AdError>>(
            _handover, [this](std::shared_ptr<cv::AdInterstitial> ad, std::optional<cv::AdError> error) {
                OnAdLoaded(std::move(ad), std::move(error));
            }));
}

void InterAd::OnAdLoaded(std::shared_ptr<cv::AdInterstitial> ad, std::optional<cv::AdError> error) {
    // An ad that comes with an error is refused too, and past this test ad can be dereferenced.
    if (!ad || error) {
        cv::Log::Error("interstitial ad failed to load an ad with error : " +
                       (error ? error->ToString() : std::string("no ad")));
        return;
    }
    cv::Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
    _interstitialAd = std::move(ad);
    RegisterEventHandlers(*_interstitialAd);
}

void InterAd::RegisterEventHandlers(cv::AdInterstitial& ad) {
    ad.SetOnAdFullScreenContentClosed(cv::AdHandover::Forward<>(_handover, [this] {
        cv::Log::Info("Interstitial Ad full screen content closed.");
        // Destroys the very ad that closed; this runs from Drain in Update, not inside that ad's
        // own event call.
        LoadAd();
    }));
    ad.SetOnAdFullScreenContentFailed(
        cv::AdHandover::Forward<const cv::AdError&>(_handover, [this](const cv::AdError& error) {
            cv::Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
            --_adsShown;  // it never reached the screen
            LoadAd();
        }));
}
