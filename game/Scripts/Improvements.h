#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class AudioSource;
class SceneObject;
class Text;
}  // namespace cv
class Boost;
class ResourcesManager;

/// The improvements shop of a game: six chains of improvement buttons (shelter hit points, miner
/// speed, drill, gun power, gun turning, gun reloading). Selecting a button shows its description
/// and previews its price beside the wallet's counts; accepting buys it when the wallet holds enough
/// of all three resources, opens the next button of its chain and applies its effect, else plays the
/// locked sound. While the shop is open the game's time stands still. Nothing bought is saved.
class Improvements : public cv::Behaviour {
public:
    static inline cv::Ref<Improvements> Instance;

    /// The six kinds in chain order; each is also the localization key of its description.
    static constexpr std::array<std::string_view, 6> Kinds{"shelterHP",      "speed",          "drill",
                                                           "gunPower",       "gunRotateSpeed", "gunReloadingSpeed"};

    cv::Ref<cv::SceneObject> panel;
    /// The description area.
    cv::Ref<cv::Text> description;
    /// World units per second that one speed improvement adds.
    float boostValue = 0.5f;
    /// Played when a purchase is refused (while sound effects are on).
    cv::Ref<cv::AudioSource> lockedSound;
    /// The chains, each holding exactly the buttons of its kind in order (a button's id is its index).
    std::vector<cv::Ref<Boost>> shelterHpBoosts;
    std::vector<cv::Ref<Boost>> speedBoosts;
    std::vector<cv::Ref<Boost>> drillBoosts;
    std::vector<cv::Ref<Boost>> bulletPowerBoosts;
    std::vector<cv::Ref<Boost>> gunRotateSpeedBoosts;
    std::vector<cv::Ref<Boost>> gunReloadingSpeedBoosts;

    void Awake() override;
    /// First frame: takes the wallet and remembers the description area's text as the default.
    void Start() override;

    /// Total speed bought, world units per second; 0 at the start of every game.
    float CurrentSpeedBoost() const { return _currentSpeedBoost; }
    /// The effect of one bought speed improvement.
    void ApplySpeedBoost() { _currentSpeedBoost += boostValue; }
    /// Improvements bought so far of the kind (one of Kinds); 0 for any other string.
    int BoughtCount(std::string_view boostType) const;

    /// The open control: shows the panel and stops the game's time.
    void OnOpenButtonClick();
    /// The close control: lets time run again, removes the cost preview, restores the default
    /// description and drops the selection. Hiding the panel is the close control's own business.
    void OnCloseButtonClick();
    /// An improvement button: shows its description and previews its price (costs above 0 only).
    void OnBoostButtonClick(Boost& boost);
    /// The buy control: pays and applies the selection, or plays the locked sound when nothing is
    /// selected or the wallet falls short (the selection and preview then stay).
    void OnAcceptButtonClick();
    /// The wallet holds at least the selection's price of every resource; false without a selection.
    bool EnoughResources() const;

    /// The selected improvement, or nullptr.
    Boost* Selection() const;

private:
    using Chain = std::vector<cv::Ref<Boost>> Improvements::*;
    using Effect = void (Improvements::*)();
    struct Kind {
        std::string_view type;
        Chain chain;
        Effect effect;
    };
    static const std::array<Kind, 6> KindTable;

    void PlayLocked();
    void ApplyShelterHp();
    void ApplyDrill();
    void ApplyGunPower();
    void ApplyGunRotateSpeed();
    void ApplyGunReloadingSpeed();

    std::string _defaultDescription;
    float _currentSpeedBoost = 0.0f;
    cv::Ref<Boost> _boostCache;
    cv::Ref<ResourcesManager> _rm;
    std::array<int, 6> _bought{};
};
