#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "Effects.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/SceneObject.h"
#include "physics/PhysicsWorld.h"
#include "render/Light2D.h"
#include "render/ParticleSystem.h"
#include "support/GameTest.h"

namespace cv::test {

/// The fight's services on a headless engine with physics: the store, the frame pump and the
/// effects service with plain effect templates named after its fields, so a test sees which
/// bursts are out. Every frame is one physics step.
class CombatTestScene : public GameTest {
protected:
    static constexpr float StepSeconds = 0.02f;
    static constexpr float MuzzleLightIntensity = 2.0f;

    CombatTestScene() {
        for (const char* effect :
             {"redBf", "blueBf", "hitEffect", "bulletFireEffect", "bulletBlueFireEffect", "expEffect"})
            engine.Templates().Register(effect, [effect](Engine& e) -> SceneObject& { return e.CreateObject(effect); });
        BuildScope scope(engine);
        engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
        engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);
        SceneObject& effectsObject = engine.CreateObject("Effects");
        Effects& fx = effectsObject.AddComponent<Effects>();
        fx.redBf = "redBf";
        fx.blueBf = "blueBf";
        fx.hitEffect = "hitEffect";
        fx.bulletFireEffect = "bulletFireEffect";
        fx.bulletBlueFireEffect = "bulletBlueFireEffect";
        fx.expEffect = "expEffect";
        ParticleSettings muzzleFire;
        muzzleFire.looping = false;
        muzzleFire.playOnEnable = false;
        fx.fireEffect = &effectsObject.AddComponent<ParticleSystem>(muzzleFire);
        muzzleLight = &engine.CreateObject("MuzzleLight");
        fx.lightEffect = &muzzleLight->AddComponent<Light2D>(Color::White(), MuzzleLightIntensity, 2.0f);
        muzzleLight->SetActive(false);
    }

    DataBase::DB& Store() { return *DataBase::DB::Access; }
    void Steps(int count) { Step(count, StepSeconds); }
    void Seconds(float s) { Steps(static_cast<int>(s / StepSeconds + 0.5f)); }
    /// Copies of the template that are out of the pool now.
    int ActiveCopies(std::string_view templateName) const {
        return static_cast<int>(std::count_if(engine.Objects().begin(), engine.Objects().end(), [&](const auto& o) {
            return o->IsAlive() && o->ActiveSelf() && o->TemplateName() == templateName;
        }));
    }
    DataBase::GameData landing;
    SceneObject* muzzleLight = nullptr;
    PhysicsWorld world{engine};
};

}  // namespace cv::test
