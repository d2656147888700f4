/*
 * Gathers the figures of a run as strings in one array indexed by Figure, then writes them to the
 * texts in a single loop. The tallies are read when the panel is enabled, so a reset has to come
 * after that, and later changes show only at the next enabling.
 */
#include "RunSummary.h"

#include <string>

#include "DataBase/DB.h"
#include "EnemySystem/Wave.h"
#include "Improvements.h"
#include "Localization/NumberFormat.h"
#include "RunStats.h"
#include "ui/Text.h"

namespace {
int ImprovementsBought() {
    const Improvements* shop = Improvements::Instance.Get();
    if (!shop) return 0;
    int bought = 0;
    for (std::string_view kind : Improvements::Kinds) bought += shop->BoughtCount(kind);
    return bought;
}
}  // namespace

void RunSummary::OnEnable() {
    // With no wave the days are 0; with no store the record falls back to this run's days.
    const EnemySystem::Wave* wave = EnemySystem::Wave::Instance.Get();
    const int days = wave ? wave->DaysSurvived() : 0;
    const DataBase::DB* store = DataBase::DB::Access.Get();
    // The store takes every cleared day as it comes, so it already holds this run's days.
    const int record = store ? store->MaxSurviveDays() : days;
    // Each Figure needs its entry below: one left out stays an empty string and blanks its text.
    std::array<std::string, FigureCount> shown;
    shown[DaysSurvived] = std::to_string(days);
    shown[Record] = std::to_string(record);
    shown[BlocksDug] = std::to_string(RunStats::BlocksDestroyed());
    shown[Gold] = std::to_string(RunStats::ResourcesConverted("gold"));
    shown[Raspberyl] = std::to_string(RunStats::ResourcesConverted("raspberyl"));
    shown[Sapphire] = std::to_string(RunStats::ResourcesConverted("sapphire"));
    shown[EnemiesKilled] = std::to_string(RunStats::EnemiesKilled());
    shown[ShotsFired] = std::to_string(RunStats::ShotsFired());
    shown[Accuracy] = Localization::NumberFormat::Current().Percent(RunStats::AccuracyPercent());
    shown[Improvements] = std::to_string(ImprovementsBought());
    // A figure with no text assigned is skipped.
    for (std::size_t i = 0; i < FigureCount; ++i)
        if (cv::Text* text = values[i].Get()) text->SetText(shown[i]);
}
