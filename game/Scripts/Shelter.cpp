#include "Shelter.h"

#include <string>

#include "Camera/CameraShake.h"
#include "DataBase/DB.h"
#include "FadeAnimation.h"
#include "Localization/NumberFormat.h"
#include "ResourcesManager.h"
#include "Settings/Rumble.h"
#include "core/SceneObject.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
constexpr int SturdyShelterUpgrade = 1;  // the landing upgrade that strengthens the shelter
constexpr float SturdyShelterBonus = 30.0f;
constexpr int RepairHp = 40;
constexpr int RepairSapphires = 1;
constexpr float BrokenGlassShare = 0.25f;
constexpr float OutlineSeconds = 0.25f;
}  // namespace

void Shelter::Start() {
    if (DataBase::DB::Access->gameData->chosenUpgrade == SturdyShelterUpgrade) defaultHp += SturdyShelterBonus;
    hp = defaultHp;
    UpdateValues();
}

void Shelter::ChangeHpValue(int value) {
    if (IsFallen()) return;
    hp += static_cast<float>(value);
    if (!_isDamageOutlineShowing) StartRoutine(ShowDamage());
    UpdateValues();
    cameraShake->ShakeCamera();
    if (value < 0) Rumble::ShelterHit();  // a repair is no jolt
}

void Shelter::RepairShelter() {
    // A fallen shelter ignores every change, so a repair would take the sapphire for nothing.
    if (hp == defaultHp || IsFallen()) return;
    ResourcesManager& wallet = *ResourcesManager::Instance;
    if (wallet.SapphireCount() < RepairSapphires) return;
    wallet.ChangeSapphireValue(-RepairSapphires);
    ChangeHpValue(RepairHp);
    if (hp > defaultHp) {
        hp = defaultHp;
        UpdateValues();
    }
}

void Shelter::UpdateValues() {
    if (IsFallen()) gameOverPanel->SetActive(true);
    hpBar->SetFillAmount(hp * 100.0f / defaultHp / 100.0f);
    hpText->SetText(Localization::NumberFormat::Current().Decimal(hp));
    // Read back from the bar, which keeps the share within 0..1.
    brokenGlass->SetActive(hpBar->FillAmount() <= BrokenGlassShare);
}

cv::Routine Shelter::ShowDamage() {
    _isDamageOutlineShowing = true;
    // An outline still fading out from the last flash would hide itself under this one: start afresh.
    damageOutline->Owner().SetActive(false);
    damageOutline->Owner().SetActive(true);
    co_await cv::WaitSeconds{OutlineSeconds};
    // The outline fades out on its own; a new flash may start meanwhile.
    damageOutline->EndFadeAnimImage();
    _isDamageOutlineShowing = false;
}
