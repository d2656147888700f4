#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class Image;
class SceneObject;
class Text;
}  // namespace cv
class FadeAnimation;

namespace EnemySystem {

class EnemyBase;

/// Drives the attack cycle of one game: a day timer runs down on screen (an alert blinks in its last
/// 15 %), then the attack music starts and a wave is spawned at the spawn points (on day 10 the boss
/// alone). The last death of a wave clears it: the day number rises, the days survived go to the
/// upgrade unlocks, the normal music returns and the next day's timer starts. More enemies come with
/// the day number, stronger ones every ten cleared waves, longer days after the 6th, 16th, 26th ...
/// cleared wave. It never looks at the shelter: the cycle goes on after the shelter has fallen.
class Wave final : public cv::Behaviour {
public:
    /// Ticks of the day timer, seconds of game time.
    static constexpr float TickSeconds = 0.1f;
    /// The alert starts when this fraction of the day or less is left.
    static constexpr float AlertFraction = 0.15f;
    /// Seconds added to the day at the 6th, 16th, 26th ... clearance.
    static constexpr float DayGrowthSeconds = 3.0f;
    /// The only day whose attack is the boss.
    static constexpr uint16_t BossDay = 10;

    static inline cv::Ref<Wave> Instance;

    /// Ordinary enemy templates; index 5 never comes on planet 1, index 0 never on planet 2.
    std::vector<std::string> enemies;
    /// Boss templates; only the first is used.
    std::vector<std::string> bossEnemies;
    /// Where enemies appear; at least one.
    std::vector<cv::Ref<cv::SceneObject>> spawnPoints;
    /// The wave-cleared message (a text that fades in when shown).
    cv::Ref<FadeAnimation> waveCleared;
    /// The boss bar's panel, shown during the boss wave.
    cv::Ref<cv::SceneObject> bossHp;
    cv::Ref<cv::Image> bossHpBar;
    cv::Ref<cv::SceneObject> alert;
    /// The day number.
    cv::Ref<cv::Text> waveCounter;
    /// The day timer bar.
    cv::Ref<cv::Image> indicator;
    /// Length of a day, seconds; grows by 3 at the 6th, 16th, 26th ... clearance.
    float waveTime = 60.0f;
    /// Multiplier of the hit points and damage of enemies returned to the pool; +1 every ten
    /// cleared waves.
    int16_t enemiesFactor = 1;

    void Awake() override { Instance = this; }
    /// First frame: shows the day and starts its timer.
    void Start() override;

    /// Each enemy calls this once, when it starts dying; the last one clears the wave.
    void DecreaseEnemyCount();
    /// The boss bar shows newHp of defaultHp.
    void ChangeBossHpBarFill(float newHp, float defaultHp);

    /// The day number, which is also the number of the current wave.
    uint16_t Difficult() const { return _difficult; }
    uint16_t DaysSurvived() const { return static_cast<uint16_t>(_difficult - 1); }
    /// Enemies of the current wave still alive.
    int EnemiesCount() const { return _enemiesCount; }
    /// Seconds left of the current day.
    float CurrentWaveTime() const { return _currentWaveTime; }
    bool IsAlert() const { return _isAlert; }

    /// One attacker of the coming attack: its template and where it will appear.
    struct Arrival {
        std::string templateName;
        cv::Vec2 at;
    };
    /// The coming attack, drawn when the alert starts so the alert can show where it comes from;
    /// empty outside the alert.
    const std::vector<Arrival>& Planned() const { return _planned; }
    /// The copies the current attack spawned (a dead one stays listed until the next attack).
    const std::vector<cv::Ref<EnemyBase>>& Attackers() const { return _attackers; }

private:
    /// Day number on screen, the day's growth at the 6th clearance of a ten, the timer full again.
    void UpdateIndicators();
    /// The day timer; at its end the attack.
    cv::Routine WaveSystem();
    /// Blinks the alert while _isAlert holds.
    cv::Routine StartAlert();
    cv::Routine WaveClearedAlert();
    /// Draws the coming attack: the wave's count, templates and spawn points, or the boss's point.
    void PlanAttack();
    void PlanEnemies();
    void PlanBoss();
    void SpawnEnemies();
    void SpawnBoss();
    /// The enemy template at the index may come on the chosen planet.
    static bool AllowedOnPlanet(std::size_t index, int planet);
    void PlanAtRandomPoint(const std::string& templateName);
    void SpawnPlanned();

    float _currentWaveTime = 0.0f;
    /// Cleared waves since the last factor step, 0 to 9.
    uint8_t _wavePast = 0;
    uint16_t _difficult = 1;
    int _enemiesCount = 0;
    bool _isAlert = false;
    std::vector<Arrival> _planned;
    std::vector<cv::Ref<EnemyBase>> _attackers;
};

}  // namespace EnemySystem
