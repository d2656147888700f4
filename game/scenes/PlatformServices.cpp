#include "PlatformServices.h"

#include <memory>

#include "UiBuilders.h"
#include "System/KeyShortcut.h"
#include "System/Notification.h"
#include "ads/AdInitialize.h"
#include "ads/HouseAd.h"
#include "ads/InterAd.h"
#include "core/Engine.h"
#include "platform/AdStandInNetwork.h"
#include "platform/NotificationStandIn.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace scenes {
namespace {

/// The ad account's configuration. The desktop stand-in accepts any unit; a phone build puts the
/// account's real units here.
namespace ads {
constexpr const char* TestUnitId = "cv-house-ads/interstitial-test";
constexpr const char* ProductionUnitId = "cv-house-ads/interstitial";
constexpr const char* RequestKeyword = "mining-defence-game";
constexpr bool UseTestUnit = false;
}  // namespace ads

/// The full-screen house ad, at the 1920 x 1080 reference screen.
namespace look {
constexpr int CanvasOrder = 1000;  // over every other interface
constexpr cv::Color Backdrop = cv::Color::Hex(0x07080d, 0.94f);
constexpr cv::Vec2 ArtSize{1280.0f, 720.0f};
constexpr cv::Vec2 ArtAt{0.0f, -60.0f};  // from the centre, below the logo
constexpr cv::Vec2 LogoSize{700.0f, 175.0f};
constexpr cv::Vec2 LogoAt{0.0f, -120.0f};  // from the top of the screen
constexpr cv::Vec2 CloseAt{-110.0f, -110.0f};  // from the top-right corner
constexpr const char* CloseKeys[] = {"Escape", "Return"};
}  // namespace look

/// The desktop's services, made at the first scene and shared by every scene after it.
std::shared_ptr<cv::AdStandInNetwork>& AdNetworkSlot() {
    static std::shared_ptr<cv::AdStandInNetwork> network;
    return network;
}

std::shared_ptr<cv::AdStandInNetwork> AdNetwork() {
    auto& network = AdNetworkSlot();
    if (!network) network = cv::AdStandInNetwork::Create(cv::AdStandInNetwork::Settings::FromEnvironment());
    return network;
}

std::shared_ptr<cv::NotificationStandIn>& NotificationsSlot() {
    static std::shared_ptr<cv::NotificationStandIn> service;
    return service;
}

/// Beside the preferences, so that each preference folder keeps its own record.
std::shared_ptr<cv::NotificationStandIn> Notifications() {
    std::filesystem::path folder = cv::Prefs::Folder();
    if (folder.empty()) folder = cv::PreferenceStore::DefaultFolder(std::nullopt);
    auto& service = NotificationsSlot();
    if (!service || service->FilePath().parent_path() != folder)
        service = std::make_shared<cv::NotificationStandIn>(folder);
    return service;
}

void BuildHouseAd(cv::Engine& engine, cv::SceneObject& service, const std::shared_ptr<cv::AdScreen>& network) {
    cv::SceneObject& canvas = engine.CreateObject("HouseAdCanvas", &service);
    canvas.AddComponent<cv::Canvas>().SetSortingOrder(look::CanvasOrder);

    cv::SceneObject& screen = Covering(engine, "HouseAdScreen", canvas);
    // The backdrop takes every pointer, so nothing under the ad can be pressed.
    screen.AddComponent<cv::Image>().SetColor(look::Backdrop);
    Picture(UiNode(engine, "HouseAdArt", screen, {0.5f, 0.5f}, look::ArtAt, look::ArtSize), "sprites/ui/house_ad.svg")
        .SetKeepProportions(true);
    Decoration(engine, "HouseAdLogo", screen, {0.5f, 1.0f}, look::LogoAt, look::LogoSize, "sprites/ui/logo.svg");
    cv::Button& close = RoundButton(engine, "HouseAdCloseButton", screen, {1.0f, 1.0f}, look::CloseAt,
                                    "sprites/ui/icons/close.svg");
    // Back and accept both close it, as a phone's back key closes an ad.
    for (const char* key : look::CloseKeys) {
        auto& shortcut = screen.AddComponent<System::KeyShortcut>();
        shortcut.key = key;
        shortcut.buttons = {&close};
    }
    Navigable(screen);  // over every panel, so their focus waits under it
    screen.SetActive(false);

    auto& houseAd = service.AddComponent<HouseAd>();
    houseAd.network = network;
    houseAd.screen = &screen;
    houseAd.closeButton = &close;
}

}  // namespace

void BuildPlatformServices(cv::Engine& engine) { BuildPlatformServices(engine, {AdNetwork(), Notifications()}); }

void BuildPlatformServices(cv::Engine& engine, const PlatformServiceSet& services) {
    cv::BuildScope scope(engine);
    const std::shared_ptr<cv::AdNetwork>& network = services.ads;

    cv::SceneObject& service = engine.CreateObject("AdService");
    service.AddComponent<AdInitialize>().network = network;
    auto& interAd = service.AddComponent<InterAd>();
    interAd.isADKeyTest = ads::UseTestUnit;
    interAd.testUnitId = ads::TestUnitId;
    interAd.productionUnitId = ads::ProductionUnitId;
    interAd.requestKeyword = ads::RequestKeyword;
    interAd.network = network;
    if (auto screen = std::dynamic_pointer_cast<cv::AdScreen>(network)) BuildHouseAd(engine, service, screen);

    engine.CreateObject("Notification").AddComponent<AndroidIntegrationTools::Notification>().service =
        services.notifications;
}

int AdsShown() { return InterAd::Instance ? InterAd::Instance->AdsShown() : 0; }

int RemindersScheduled() {
    const auto& service = NotificationsSlot();
    return service ? service->ScheduledCount() : 0;
}

}  // namespace scenes
