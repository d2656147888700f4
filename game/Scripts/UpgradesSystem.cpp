/*
 * Turns a day count into at most one unlock per call. The stored best is raised first, then the
 * upgrades are scanned by index, and the first one due gets its banner routine and its reached
 * flag. That flag lives in the store and keeps later calls from announcing the same upgrade again.
 */
#include "UpgradesSystem.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "DataBase/DB.h"
#include "FadeAnimation.h"
#include "Localization/LocalizationManager.h"
#include "core/SceneObject.h"
#include "ui/Text.h"

namespace {
constexpr const char* DescriptionKey = "AchievmentDescriptionTemplate";
// The upgrades' names, by index, the same in every language.
constexpr std::array<const char*, 3> UpgradeNames{"额外燃料", "优质材料", "高效处理"};
constexpr float BannerSeconds = 7.0f;

/// Replaces every occurrence of the placeholder in the text.
void Fill(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the placeholder is
    // not expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}
}  // namespace

void UpgradesSystem::Start() { _dataBase = DataBase::DB::Access; }

void UpgradesSystem::CheckForNewAchievement(uint16_t days) {
    DataBase::DB& store = *_dataBase;
    store.SetMaxSurviveDays(std::max<int>(days, store.MaxSurviveDays()));
    for (int index = 0; index < static_cast<int>(UpgradeNames.size()); ++index) {
        const int requirement = store.gameData->daysRequirementForUpgrade[static_cast<std::size_t>(index)];
        // Tests the best, not this game's days: with a best of 10 and a requirement of 5, a call
        // with 1 day still unlocks.
        if (store.GetUpgradeReachedStatus(index) || store.MaxSurviveDays() < requirement) continue;
        StartRoutine(ShowAchievement(_descriptionTemplate(requirement, UpgradeNames[static_cast<std::size_t>(index)])));
        store.SetUpgradeReachedStatus(index, true);
        return;  // one unlock per cleared attack
    }
}

std::string UpgradesSystem::_descriptionTemplate(int count, const std::string& upgrade) {
    std::string text = Localization::LocalizationManager::Instance->GetLocalizedValue(DescriptionKey);
    Fill(text, "{0}", std::to_string(count));
    Fill(text, "{1}", upgrade);
    return text;
}

// Takes the text by value, so the coroutine owns it however late its body runs.
cv::Routine UpgradesSystem::ShowAchievement(std::string description) {
    achievementPanel->SetActive(true);
    descriptionLabel->SetText(std::move(description));
    co_await cv::WaitSeconds{BannerSeconds};
    achievementPanel->GetComponent<FadeAnimation>()->EndFadeAnimCanvasGroup();
}
