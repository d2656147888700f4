#include "DB.h"

#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

#include "VeskCache/System/ConvertExt.h"
#include "Localization/LocalizationManager.h"
#include "System/FPSController.h"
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

/// The stored int of `key` (`def` when absent) when it lies in min..max. A value the game never writes
/// (a damaged or edited file) reads as `fallback`, says so in one log line and is written back, so
/// nothing downstream computes with it and the next launch finds the file mended.
int StoredSetting(const std::string& key, int def, int min, int max, int fallback) {
    const int value = cv::Prefs::GetInt(key, def);
    if (value >= min && value <= max) return value;
    cv::Log::Error("DB: stored " + key + " " + std::to_string(value) + " is outside " + std::to_string(min) +
                   ".." + std::to_string(max) + "; using " + std::to_string(fallback));
    cv::Prefs::SetInt(key, fallback);
    return fallback;
}

int StoredNumber(const std::string& key, int def, int min, int max) { return StoredSetting(key, def, min, max, def); }

/// A stored boolean other than 1 reads as false.
bool StoredFlag(const std::string& key, int def) { return StoredSetting(key, def, 0, 1, 0) == 1; }
}  // namespace

void DB::Awake() {
    if (Access) {
        // The menu was opened again: the first store stays, this one leaves without a trace.
        GetEngine().Destroy(Owner());
        return;
    }
    Access = this;
    // Another launch on the same folder may save at the same time: the record it reaches is kept too.
    cv::Prefs::KeepLargest("MaxSurviveDays");
    for (int i = 0; i < 3; ++i) cv::Prefs::KeepLargest(UpgradeKey(i));
    _maxSurviveDays = StoredNumber("MaxSurviveDays", 0, 0, std::numeric_limits<int>::max());
    // An unknown level has always been read as low, the one no phone is too weak for.
    _graphicsQuality =
        StoredSetting("GraphicsQuality", HighGraphicsQuality, LowGraphicsQuality, HighGraphicsQuality, LowGraphicsQuality);
    _isMusicOn = StoredFlag("MusicState", 1);
    _isSFXOn = StoredFlag("SFXState", 1);
    _isBruhModeOn = StoredFlag("BruhMode", 0);
    _frameRate = StoredNumber("FrameRate", DefaultFrameRate, System::FPSController::MinFPS,
                              System::FPSController::MaxFPS);
    _isVSyncOn = StoredFlag("VSync", 0);
    _shakeStrength = StoredNumber("ShakeStrength", ShakeFull, ShakeOff, ShakeFull);
    _isRumbleOn = StoredFlag("Rumble", 1);
    for (int i = 0; i < 3; ++i) SetUpgradeReachedStatus(i, StoredFlag(UpgradeKey(i), 0));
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
