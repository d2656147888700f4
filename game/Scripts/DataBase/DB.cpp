#include "DB.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "VeskCache/System/ConvertExt.h"
#include "Localization/LocalizationManager.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "platform/Prefs.h"

namespace DataBase {
namespace {
using Localization::LocalizationManager;
using QRV::Global::System::ConvertExt;

// Localization keys of the planet descriptions, by planet index.
constexpr const char* kPlanetDescriptionKeys[] = {"Sayen", "Eokcon", "Getkra", "Koita"};

std::string UpgradeKey(int index) { return "IsUpgradeReached" + std::to_string(index); }

void CheckUpgradeIndex(int index) {
    if (index < 0 || index > 2) throw std::out_of_range("upgrade index " + std::to_string(index) + " is not 0, 1 or 2");
}
}  // namespace

void DB::Awake() {
    if (Access) {
        // The menu was opened again: the first store stays, this one leaves without a trace.
        GetEngine().Destroy(Owner());
        return;
    }
    Access = this;
    _maxSurviveDays = cv::Prefs::GetInt("MaxSurviveDays", 0);
    _graphicsQuality = cv::Prefs::GetInt("GraphicsQuality", HighGraphicsQuality);
    _isMusicOn = ConvertExt::ToBool(cv::Prefs::GetInt("MusicState", 1));
    _isSFXOn = ConvertExt::ToBool(cv::Prefs::GetInt("SFXState", 1));
    _isBruhModeOn = ConvertExt::ToBool(cv::Prefs::GetInt("BruhMode", 0));
    _frameRate = cv::Prefs::GetInt("FrameRate", DefaultFrameRate);
    _isVSyncOn = ConvertExt::ToBool(cv::Prefs::GetInt("VSync", 0));
    _shakeStrength = cv::Prefs::GetInt("ShakeStrength", ShakeFull);
    _isRumbleOn = ConvertExt::ToBool(cv::Prefs::GetInt("Rumble", 1));
    for (int i = 0; i < 3; ++i) SetUpgradeReachedStatus(i, ConvertExt::ToBool(cv::Prefs::GetInt(UpgradeKey(i), 0)));
    Owner().KeepAcrossLoads();
}

void DB::Start() {
    FollowLanguageService();
    // A scene started on its own (tests, headless runs) may carry no texts at all.
    if (!_languageService) cv::Log::Info("DB: no language service yet; the planet descriptions wait for one");
}

void DB::Update() { FollowLanguageService(); }

void DB::FollowLanguageService() {
    const cv::Ref<LocalizationManager> current = LocalizationManager::Instance;
    if (current == _languageService) return;
    // The store outlives scenes and each scene brings its own service: leave the old one (if it still
    // lives) and listen to the new one, whose language may not be the one the texts were last read in.
    const LocalizationManager::ChangeLangText refresh{*this, &DB::PlanetsDescriptionUpdate};
    if (LocalizationManager* previous = _languageService.Get()) previous->OnLanguageChanged.Unsubscribe(refresh);
    _languageService = current;
    LocalizationManager* service = current.Get();
    if (!service) return;
    service->OnLanguageChanged.Subscribe(refresh);
    PlanetsDescriptionUpdate();
}

void DB::PlanetsDescriptionUpdate() {
    static_assert(std::size(kPlanetDescriptionKeys) == std::tuple_size_v<decltype(GameData::planetsDescription)>);
    if (!gameData) throw std::logic_error("DB has no GameData for the planet descriptions");
    for (std::size_t i = 0; i < std::size(kPlanetDescriptionKeys); ++i) {
        // Looked up anew for each entry, as a language switch may replace the service meanwhile.
        LocalizationManager* service = LocalizationManager::Instance.Get();
        if (!service) throw std::logic_error("no language service for the planet descriptions");
        gameData->planetsDescription[i] = service->GetLocalizedValue(kPlanetDescriptionKeys[i]);
    }
}

void DB::SetFrameRate(int value) {
    if (value != _frameRate) cv::Prefs::SetInt("FrameRate", value);
    _frameRate = value;
}

bool DB::HasFrameRateChoice() const { return cv::Prefs::HasKey("FrameRate"); }

void DB::SetShakeStrength(int value) {
    _shakeStrength = value;
    cv::Prefs::SetInt("ShakeStrength", value);
}

void DB::SetIsRumbleOn(bool value) {
    _isRumbleOn = value;
    cv::Prefs::SetInt("Rumble", ConvertExt::ToInt(value));
}

void DB::SetIsVSyncOn(bool value) {
    _isVSyncOn = value;
    cv::Prefs::SetInt("VSync", value ? 1 : 0);
}

void DB::SetGraphicsQuality(int value) {
    if (value != _graphicsQuality) cv::Prefs::SetInt("GraphicsQuality", value);
    _graphicsQuality = value;
}

void DB::SetMaxSurviveDays(int value) {
    if (value != _maxSurviveDays) cv::Prefs::SetInt("MaxSurviveDays", value);
    _maxSurviveDays = value;
}

void DB::SetIsMusicOn(bool value) {
    _isMusicOn = value;
    cv::Prefs::SetInt("MusicState", ConvertExt::ToInt(value));
}

void DB::SetIsSFXOn(bool value) {
    _isSFXOn = value;
    cv::Prefs::SetInt("SFXState", ConvertExt::ToInt(value));
}

void DB::SetIsBruhModeOn(bool value) {
    _isBruhModeOn = value;
    cv::Prefs::SetInt("BruhMode", ConvertExt::ToInt(value));
}

void DB::SetUpgradeReachedStatus(int index, bool value) {
    CheckUpgradeIndex(index);
    _isUpgradeReached[index] = value;
    cv::Prefs::SetInt(UpgradeKey(index), ConvertExt::ToInt(value));
}

bool DB::GetUpgradeReachedStatus(int index) const {
    CheckUpgradeIndex(index);
    return _isUpgradeReached[index];
}

}  // namespace DataBase
