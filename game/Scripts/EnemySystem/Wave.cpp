#include "EnemySystem/Wave.h"

#include "DataBase/DB.h"
#include "EnemySystem/EnemyBase.h"
#include "FadeAnimation.h"
#include "Settings/MusicSystem.h"
#include "UpgradesSystem.h"
#include "audio/AudioSource.h"  // MusicSystem.h holds handles to sources
#include "core/Engine.h"
#include "core/Random.h"
#include "core/SceneObject.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace EnemySystem {

namespace {
constexpr float AlertBlinkSeconds = 0.5f;
constexpr float AlertAfterSpawnSeconds = 1.0f;  // the alert keeps blinking this long into the attack
constexpr float WaveClearedSeconds = 3.0f;
constexpr uint8_t WavesPerFactorStep = 10;
// The counter runs 0 to 9, so it holds 5 when the 6th clearance of a ten arrives.
constexpr uint8_t DayGrowthWave = 5;  // read before a clearance is counted: the 6th, 16th, 26th ... one
constexpr int SmallWaveDays = 5;      // before this day a wave holds 1 to d enemies
// Templates that do not come on one planet each.
constexpr std::size_t NotOnPlanet1 = 5;
constexpr std::size_t NotOnPlanet2 = 0;
}  // namespace

void Wave::Start() {
    UpdateIndicators();
    StartRoutine(WaveSystem());
}

// The growth comes before the copy, so the longer day already applies to the timer being refilled:
// 60 s becomes 63 s at once.
void Wave::UpdateIndicators() {
    waveCounter->SetText(std::to_string(_difficult));
    if (_wavePast == DayGrowthWave) waveTime += DayGrowthSeconds;
    _currentWaveTime = waveTime;
}

cv::Routine Wave::WaveSystem() {
    do {
        co_await cv::WaitSeconds{TickSeconds};
        _currentWaveTime -= TickSeconds;
        indicator->SetFillAmount(_currentWaveTime * 100.0f / waveTime / 100.0f);
        // Read back from the bar, which keeps the share within 0..1.
        if (indicator->FillAmount() <= AlertFraction && !_isAlert) {
            _isAlert = true;
            PlanAttack();
            StartRoutine(StartAlert());
        }
    } while (_currentWaveTime > 0.0f);

    if (_planned.empty()) PlanAttack();  // a day too short for its alert
    MusicSystem::Instance->SwitchAudio(true);
    if (_difficult == BossDay) SpawnBoss();
    else SpawnEnemies();
    co_await cv::WaitSeconds{AlertAfterSpawnSeconds};
    alert->SetActive(false);
    _isAlert = false;
}

cv::Routine Wave::StartAlert() {
    while (_isAlert) {
        alert->SetActive(true);
        co_await cv::WaitSeconds{AlertBlinkSeconds};
        alert->SetActive(false);
        co_await cv::WaitSeconds{AlertBlinkSeconds};
    }
}

bool Wave::AllowedOnPlanet(std::size_t index, int planet) {
    return !(index == NotOnPlanet1 && planet == 1) && !(index == NotOnPlanet2 && planet == 2);
}

void Wave::PlanAttack() {
    _planned.clear();
    if (_difficult == BossDay) PlanBoss();
    else PlanEnemies();
}

// The draws of a wave, in their order: the count, then for each enemy its template and its point.
// They are made when the alert starts, so the alert shows where the attack will come from.
void Wave::PlanEnemies() {
    const int d = _difficult;
    const int lo = d < SmallWaveDays ? 1 : d / 3;
    const int hi = d < SmallWaveDays ? d : d / 2;
    const int count = cv::Random::Range(lo, hi + 1);
    const int planet = DataBase::DB::Access->gameData->ChosenPlanet();
    for (int i = 0; i < count; ++i) {
        std::size_t b;
        do b = static_cast<std::size_t>(cv::Random::Range(0, static_cast<int>(enemies.size())));
        while (!AllowedOnPlanet(b, planet));
        PlanAtRandomPoint(enemies[b]);
    }
}

void Wave::PlanBoss() { PlanAtRandomPoint(bossEnemies.front()); }

void Wave::PlanAtRandomPoint(const std::string& templateName) {
    const auto point = static_cast<std::size_t>(cv::Random::Range(0, static_cast<int>(spawnPoints.size())));
    _planned.push_back({templateName, spawnPoints[point]->GetTransform().Position()});
}

void Wave::SpawnEnemies() {
    _enemiesCount = static_cast<int>(_planned.size());
    SpawnPlanned();
}

void Wave::SpawnBoss() {
    _enemiesCount = 1;
    bossHp->SetActive(true);
    if (_difficult == BossDay) SpawnPlanned();
}

void Wave::SpawnPlanned() {
    _attackers.clear();
    for (const Arrival& arrival : _planned)
        if (cv::SceneObject* copy = GetEngine().Pool().Spawn(arrival.templateName, arrival.at))
            _attackers.emplace_back(copy->GetComponent<EnemyBase>());
    _planned.clear();
}

void Wave::DecreaseEnemyCount() {
    if (--_enemiesCount > 0) return;
    StartRoutine(WaveClearedAlert());
    // The day rises before the indicators are refreshed, so the screen shows the new one. The wave
    // counter rises only after that, since the day's growth is tested against its old value.
    ++_difficult;
    UpdateIndicators();
    ++_wavePast;
    bossHpBar->SetFillAmount(1.0f);
    bossHp->SetActive(false);
    if (_wavePast >= WavesPerFactorStep) {
        _wavePast = 0;
        ++enemiesFactor;
    }
    UpgradesSystem::Instance->CheckForNewAchievement(DaysSurvived());
    StartRoutine(WaveSystem());
    MusicSystem::Instance->SwitchAudio(false);
}

void Wave::ChangeBossHpBarFill(float newHp, float defaultHp) {
    bossHpBar->SetFillAmount(newHp * 100.0f / defaultHp / 100.0f);
}

cv::Routine Wave::WaveClearedAlert() {
    waveCleared->Owner().SetActive(true);
    co_await cv::WaitSeconds{WaveClearedSeconds};
    // After two clearances closer than the message lasts, the first one's fade-out has hidden it.
    if (waveCleared->Owner().ActiveSelf()) waveCleared->EndFadeAnimText();
}

}  // namespace EnemySystem
