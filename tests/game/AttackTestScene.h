/*
 * Builds, in its constructor, the objects an attack test needs on top of the combat scene, and
 * keeps pointers to those the tests look at. The display and the spawn points come first, because
 * NewWave hands them to the director it creates; calling it again puts a fresh director on the
 * same display. Tests reach the services through their static Instance handles. The null audio
 * backend is in place before the music object is built and is uninstalled by the destructor, and
 * the tear-down fails a test that has collected errors.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "CombatTestScene.h"
#include "EnemySystem/Wave.h"
#include "FadeAnimation.h"
#include "GunSystem/Gun.h"
#include "Settings/MusicSystem.h"
#include "Shelter.h"
#include "UpgradesSystem.h"
#include "Camera/CameraShake.h"
#include "audio/Audio.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/NullBackend.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace cv::test {

/// The attack cycle's services beside the effects: the music with its attack track, the upgrade
/// unlocks, the shelter (tagged "Shelter") with its display, the gun and the wave director with its
/// display and two spawn points. The unlock requirements are out of reach, so no banner asks for the
/// language service. No first frame has run: a test sets the director's designer values first.
class AttackTestScene : public CombatTestScene {
protected:
    static constexpr Vec2 ShelterPosition{0.0f, 2.0f};

    AttackTestScene() {
        Audio::Install(std::make_unique<NullBackend>());
        landing.daysRequirementForUpgrade = {1000, 2000, 3000};
        BuildScope scope(engine);
        BuildMusic();
        engine.CreateObject("UpgradesSystem").AddComponent<UpgradesSystem>();
        BuildShelter();
        engine.CreateObject("Gun").AddComponent<GunSystem::Gun>();
        BuildWaveDisplay();
        // Must run before NewWave, which copies these pointers into the director. The points lie
        // 20 units to either side of the shelter's x of 0 and one unit below its position.
        spawnPoints = {&engine.CreateObject("SpawnLeft"), &engine.CreateObject("SpawnRight")};
        spawnPoints[0]->GetTransform().SetPosition({-20.0f, 1.0f});
        spawnPoints[1]->GetTransform().SetPosition({20.0f, 1.0f});
        NewWave();
    }
    ~AttackTestScene() override { Audio::Install(nullptr); }

    void TearDown() override {
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
    }

    /// A director on a fresh object, bound to the display and the spawn points; the one before, if
    /// any, is destroyed with its routines.
    EnemySystem::Wave& NewWave() {
        // Takes the whole owner object, not just the component, and is requested before the new
        // director is created. Where no director exists yet, Get() gives null and nothing is
        // destroyed.
        if (EnemySystem::Wave* old = EnemySystem::Wave::Instance.Get()) engine.Destroy(old->Owner());
        // Called from the constructor, this scope opens inside the constructor's own.
        BuildScope scope(engine);
        EnemySystem::Wave& wave = engine.CreateObject("Wave").AddComponent<EnemySystem::Wave>();
        wave.waveCleared = waveCleared;
        wave.bossHp = bossHp;
        wave.bossHpBar = bossHpBar;
        wave.alert = alert;
        wave.waveCounter = waveCounter;
        wave.indicator = indicator;
        for (SceneObject* point : spawnPoints) wave.spawnPoints.emplace_back(point);
        return wave;
    }

    // Read through Instance on each call; a reference kept across NewWave would refer to the
    // director that call destroyed.
    EnemySystem::Wave& TheWave() { return *EnemySystem::Wave::Instance; }
    Shelter& TheShelter() { return *Shelter::Instance; }
    GunSystem::Gun& TheGun() { return *GunSystem::Gun::Instance; }
    MusicSystem& Music() { return *MusicSystem::Instance; }

    // Plain, non-owning pointers into the engine's scene, filled during construction. All but
    // shelterObject are handed to each director that NewWave makes.
    SceneObject* shelterObject = nullptr;
    SceneObject* alert = nullptr;
    SceneObject* bossHp = nullptr;
    Image* bossHpBar = nullptr;
    FadeAnimation* waveCleared = nullptr;
    Text* waveCounter = nullptr;
    Image* indicator = nullptr;
    std::vector<SceneObject*> spawnPoints;

private:
    // The low rate keeps long clips small: 600 s at 1000 samples per second is 600,000 zero
    // samples, or 1.2 MB.
    static std::shared_ptr<const AudioClip> SilentClip(std::string name, float seconds) {
        constexpr int Rate = 1000;
        return std::make_shared<AudioClip>(std::move(name), std::vector<int16_t>(static_cast<std::size_t>(seconds * Rate)), 1,
                                           Rate);
    }
    void BuildMusic() {
        SceneObject& o = engine.CreateObject("MusicSystem");
        o.AddComponent<AudioSource>();
        MusicSystem& music = o.AddComponent<MusicSystem>();
        // A list of one clip, so whichever entry is picked, the background is this one.
        music.musicSource = {SilentClip("background", 600.0f)};
        music.isAttackFunc = true;
        music.attackStateSource = SilentClip("attack", 600.0f);
    }
    // The object is switched off before the callers add components to it, so those start out on an
    // inactive object.
    SceneObject& Hidden(const char* name) {
        SceneObject& o = engine.CreateObject(name);
        o.SetActive(false);
        return o;
    }
    void BuildShelter() {
        shelterObject = &engine.CreateObject("Shelter");
        shelterObject->SetTag("Shelter");
        shelterObject->GetTransform().SetPosition(ShelterPosition);
        Shelter& shelter = shelterObject->AddComponent<Shelter>();
        shelter.gameOverPanel = Hidden("GameOver");
        shelter.brokenGlass = Hidden("BrokenGlass");
        SceneObject& outline = Hidden("DamageOutline");
        outline.AddComponent<Image>();
        shelter.damageOutline = &outline.AddComponent<FadeAnimation>();
        shelter.hpBar = &engine.CreateObject("HpBar").AddComponent<Image>();
        shelter.hpText = &engine.CreateObject("HpText").AddComponent<Text>();
        shelter.cameraShake = &engine.CreateObject("Camera").AddComponent<CameraShake>();
    }
    void BuildWaveDisplay() {
        SceneObject& cleared = Hidden("WaveCleared");
        cleared.AddComponent<Text>();
        waveCleared = &cleared.AddComponent<FadeAnimation>();
        bossHp = &Hidden("BossHp");
        // Created active but under the hidden bossHp, so the bar shows only once that parent is
        // switched on.
        bossHpBar = &engine.CreateObject("BossHpBar", bossHp).AddComponent<Image>();
        alert = &Hidden("Alert");
        waveCounter = &engine.CreateObject("WaveCounter").AddComponent<Text>();
        indicator = &engine.CreateObject("Indicator").AddComponent<Image>();
    }
};

}  // namespace cv::test
