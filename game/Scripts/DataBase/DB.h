#pragma once
#include <array>

#include "GameData.h"
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace Localization {
class LocalizationManager;
}

namespace DataBase {

/// The one place where progress and settings live while the game runs, and the only reader and
/// writer of them in the preference store. Created by the menu scene and kept across scene loads.
class DB : public cv::Behaviour {
public:
    static constexpr int HighGraphicsQuality = 2;
    static constexpr int MediumGraphicsQuality = 1;
    static constexpr int LowGraphicsQuality = 0;
    static constexpr int DefaultFrameRate = 60;
    /// Screen shake strengths the player can choose.
    static constexpr int ShakeOff = 0;
    static constexpr int ShakeLow = 1;
    static constexpr int ShakeFull = 2;

    /// The live store.
    static inline cv::Ref<DB> Access;

    explicit DB(GameData* gameData = nullptr) : gameData(gameData) {}

    /// Loads every setting, range-checked: a stored value the game never writes (a negative best, an
    /// unknown shake strength, a frame rate outside what the frame-rate controller takes) reads as the
    /// default, an unknown quality as low and a boolean other than 0 or 1 as false; each logs one line
    /// and is written back. The record keys are marked to keep their larger value across launches.
    void Awake() override;
    /// First frame: subscribes the planet descriptions to the current language service and fills them.
    void Start() override;
    /// Every frame: once a newer language service has taken over (each scene brings its own), leaves
    /// the old one, subscribes to the new one and fills the descriptions from it at once.
    void Update() override;

    int GraphicsQuality() const { return _graphicsQuality; }
    void SetGraphicsQuality(int value);
    int MaxSurviveDays() const { return _maxSurviveDays; }
    /// The caller passes the maximum; the old best is not compared.
    void SetMaxSurviveDays(int value);
    bool IsMusicOn() const { return _isMusicOn; }
    void SetIsMusicOn(bool value);
    bool IsSFXOn() const { return _isSFXOn; }
    void SetIsSFXOn(bool value);
    bool IsBruhModeOn() const { return _isBruhModeOn; }
    void SetIsBruhModeOn(bool value);
    /// Frames per second the player chose in the settings (60 until then); the frame-rate
    /// controller of each scene takes it. Writes "FrameRate" only when the value differs.
    int FrameRate() const { return _frameRate; }
    void SetFrameRate(int value);
    /// Whether the player has chosen a frame rate ("FrameRate" is in the preference store).
    bool HasFrameRateChoice() const;
    /// The rate FrameRate() gives while the player has chosen none; nothing is written.
    void SetDefaultFrameRate(int value) { _frameRate = value; }
    /// Display synchronisation the player chose (off until then); writes "VSync" every time.
    bool IsVSyncOn() const { return _isVSyncOn; }
    void SetIsVSyncOn(bool value);
    /// ShakeOff, ShakeLow or ShakeFull (full until the player chooses); writes "ShakeStrength" every time.
    int ShakeStrength() const { return _shakeStrength; }
    void SetShakeStrength(int value);
    /// Gamepad rumble on shelter hits and drilling (on until the player chooses); writes "Rumble" every time.
    bool IsRumbleOn() const { return _isRumbleOn; }
    void SetIsRumbleOn(bool value);
    void SetUpgradeReachedStatus(int index, bool value);
    bool GetUpgradeReachedStatus(int index) const;

    /// The landing-choices asset, set in the scene.
    GameData* gameData = nullptr;

private:
    /// Writes the four planet descriptions in the current language, in planet order; a missing key
    /// throws and leaves that entry and the later ones as they were.
    void PlanetsDescriptionUpdate();
    /// Moves the subscription to LocalizationManager::Instance when that is not the service followed.
    void FollowLanguageService();

    int _graphicsQuality = HighGraphicsQuality;
    int _maxSurviveDays = 0;
    bool _isMusicOn = true;
    bool _isSFXOn = true;
    bool _isBruhModeOn = false;
    std::array<bool, 3> _isUpgradeReached{};
    int _frameRate = DefaultFrameRate;
    bool _isVSyncOn = false;
    int _shakeStrength = ShakeFull;
    bool _isRumbleOn = true;
    /// The language service the planet descriptions listen to.
    cv::Ref<Localization::LocalizationManager> _languageService;
};

}  // namespace DataBase
