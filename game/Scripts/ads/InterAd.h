#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class AdHandover;
class AdInterstitial;
class AdNetwork;
struct AdError;
}  // namespace cv

/// Keeps one interstitial ad loaded and shows it on request. The network answers on a thread of its
/// own; every answer and ad event is handed over and applied in Update, on the main thread, so
/// `_interstitialAd` is only ever touched there.
class InterAd final : public cv::Behaviour {
public:
    /// The live instance; empty once it is destroyed.
    static inline cv::Ref<InterAd> Instance;

    /// Designer switch: every request uses the test unit instead of the production one.
    bool isADKeyTest = false;
    /// Ad unit identifiers (designer configuration).
    std::string testUnitId;
    std::string productionUnitId;
    /// Added to every request (designer configuration).
    std::string requestKeyword;
    /// The network to load from; shared with the other ad components (set in the scene).
    std::shared_ptr<cv::AdNetwork> network;

    InterAd();
    ~InterAd() override;

    /// A second copy removes its whole object and leaves the live instance in place; otherwise picks
    /// the unit and becomes Instance.
    void Awake() override;
    /// First frame: LoadAd().
    void Start() override;
    /// Every frame: applies what the network has answered since the last frame.
    void Update() override;

    /// Shows the loaded ad if the network says it can be shown; otherwise does nothing. Returns at once
    /// either way: the ad covers the screen while the caller goes on.
    void ShowAd();
    /// Drops the current ad and requests a new one; the answer comes in a later frame.
    void LoadAd();

    /// The unit LoadAd() requests.
    const std::string& InterstitialUnitId() const { return _interstitialUnitId; }
    /// Ads put on the screen by this instance (a show that failed to open does not count).
    int AdsShown() const { return _adsShown; }

private:
    void OnAdLoaded(std::shared_ptr<cv::AdInterstitial> ad, std::optional<cv::AdError> error);
    void RegisterEventHandlers(cv::AdInterstitial& ad);

    std::shared_ptr<cv::AdInterstitial> _interstitialAd;
    std::string _interstitialUnitId;
    /// Where the network's threads leave their answers for Update.
    std::shared_ptr<cv::AdHandover> _handover;
    int _adsShown = 0;
};
