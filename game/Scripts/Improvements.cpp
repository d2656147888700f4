/*
 * Runs the upgrade shop. Opening it freezes the game, clicking a boost selects it and previews its
 * price, and accepting pays, applies the effect and unlocks the next boost of that kind. The
 * selection is the state these handlers share: accepting needs one, and both a purchase and
 * closing clear it. A table ties each kind to its chain of boosts and its effect, and the purchase
 * counts use the same index.
 */
#include "Improvements.h"

#include "Boost.h"
#include "DataBase/DB.h"
#include "GunSystem/Gun.h"
#include "Player.h"
#include "ResourcesManager.h"
#include "Shelter.h"
#include "audio/AudioSource.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
constexpr float ShelterHpPerImprovement = 20.0f;
}  // namespace

// In the order of Kinds.
const std::array<Improvements::Kind, 6> Improvements::KindTable{{
    {Kinds[0], &Improvements::shelterHpBoosts, &Improvements::ApplyShelterHp},
    {Kinds[1], &Improvements::speedBoosts, &Improvements::ApplySpeedBoost},
    {Kinds[2], &Improvements::drillBoosts, &Improvements::ApplyDrill},
    {Kinds[3], &Improvements::bulletPowerBoosts, &Improvements::ApplyGunPower},
    {Kinds[4], &Improvements::gunRotateSpeedBoosts, &Improvements::ApplyGunRotateSpeed},
    {Kinds[5], &Improvements::gunReloadingSpeedBoosts, &Improvements::ApplyGunReloadingSpeed},
}};

void Improvements::Awake() { Instance = this; }

void Improvements::Start() {
    _rm = ResourcesManager::Instance;
    // Kept before a selection overwrites the text, so closing can put it back.
    _defaultDescription = description->GetText();
}

// A linear search over the six kinds; an unknown type counts as 0 bought.
int Improvements::BoughtCount(std::string_view boostType) const {
    for (std::size_t i = 0; i < KindTable.size(); ++i)
        if (KindTable[i].type == boostType) return _bought[i];
    return 0;
}

Boost* Improvements::Selection() const { return _boostCache.Get(); }

void Improvements::OnOpenButtonClick() {
    // A panel still fading out from the last close shows afresh instead of vanishing at its end.
    if (panel->ActiveSelf()) panel->SetActive(false);
    panel->SetActive(true);
    cv::Time::SetTimeScale(0.0f);
}

void Improvements::OnCloseButtonClick() {
    cv::Time::SetTimeScale(1.0f);
    _rm->UpdateValues();
    description->SetText(_defaultDescription);
    // Without this, a boost picked earlier could still be accepted after reopening.
    _boostCache = nullptr;
}

void Improvements::OnBoostButtonClick(Boost& boost) {
    description->SetText(boost.description);
    _boostCache = &boost;
    _rm->UpdateValues();
    // A resource the boost does not cost gets no preview.
    if (boost.goldCost > 0) _rm->PreviewGoldChanging(boost.goldCost);
    if (boost.raspberylCost > 0) _rm->PreviewRaspberylChanging(boost.raspberylCost);
    if (boost.sapphireCost > 0) _rm->PreviewSapphireChanging(boost.sapphireCost);
}

// All three prices must be covered, and an exact amount is enough: 3 gold pays a price of 3. No
// selection gives false.
bool Improvements::EnoughResources() const {
    const Boost* boost = _boostCache.Get();
    return boost && _rm->GoldCount() >= boost->goldCost && _rm->RaspberylCount() >= boost->raspberylCost &&
           _rm->SapphireCount() >= boost->sapphireCost;
}

void Improvements::OnAcceptButtonClick() {
    Boost* boost = _boostCache.Get();
    // Either refusal leaves the wallet and the selection untouched, so the player can accept again
    // once there is enough.
    if (!boost || !EnoughResources()) {
        PlayLocked();
        return;
    }
    // Every kind's change runs, a price of 0 too: it refreshes the counts and pulses the icon.
    _rm->ChangeGoldValue(-boost->goldCost);
    _rm->ChangeRaspberylValue(-boost->raspberylCost);
    _rm->ChangeSapphireValue(-boost->sapphireCost);
    // A boost can be bought once; its outline marks it as owned.
    boost->button->SetEnabled(false);
    boost->outline->SetActive(true);
    for (std::size_t i = 0; i < KindTable.size(); ++i) {
        const Kind& kind = KindTable[i];
        if (boost->boostType != kind.type) continue;
        // The table holds member pointers, so this picks the vector of this very object without a
        // switch over the kinds.
        const std::vector<cv::Ref<Boost>>& chain = this->*kind.chain;
        // The id is the boost's position in its chain. In a chain of three, buying id 0 unlocks
        // the boost at 1, while id 2 gives 3, past the end, and unlocks nothing.
        if (const std::size_t next = static_cast<std::size_t>(boost->id) + 1; next < chain.size())
            chain[next]->button->SetInteractable(true);
        (this->*kind.effect)();
        ++_bought[i];
        break;
    }
    // A second press then finds no selection and cannot charge twice.
    _boostCache = nullptr;
}

void Improvements::PlayLocked() {
    // Without a settings store the sound plays; only a store with sound effects off silences it.
    if (DataBase::DB::Access && !DataBase::DB::Access->IsSFXOn()) return;
    lockedSound->Play();
}

// The effects reach their objects through shared instances, so shelter, player and gun must exist
// when a boost is bought. This one raises only the default hit points.
void Improvements::ApplyShelterHp() { Shelter::Instance->defaultHp += ShelterHpPerImprovement; }
void Improvements::ApplyDrill() { Player::Instance->UpgradeDrill(); }
void Improvements::ApplyGunPower() { GunSystem::Gun::Instance->IncreaseBulletPower(); }
void Improvements::ApplyGunRotateSpeed() { GunSystem::Gun::Instance->IncreaseRotationSpeed(); }
void Improvements::ApplyGunReloadingSpeed() { GunSystem::Gun::Instance->IncreaseReloadingSpeed(); }
