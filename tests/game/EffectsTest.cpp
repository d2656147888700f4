/*
 * Checks the effects service by comparing which template copies are visible at chosen moments of
 * game time. The fixture registers one tiny template per effect, wires the names into the service
 * and counts each copy built, so reuse by the pool can be measured. A test steps once to let the
 * service take over, triggers an effect, calls StartTheClock and then uses StepTo to land just
 * before and just after each expected change. Graphics quality is read from the store and changed
 * by the tests between effects. The muzzle fire and light are scene objects rather than pooled
 * copies and are checked directly.
 */
#include <set>
#include <string>
#include <vector>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "Effects.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "render/Light2D.h"
#include "render/ParticleSystem.h"
#include "support/GameTest.h"

namespace {

using DataBase::DB;
using Shown = std::multiset<std::string>;

// A multiple of the 0.5 lost per dimming step, so the light goes 2.0, 1.5, 1.0, 0.5, 0.0 in exact
// floats.
constexpr float SceneLightIntensity = 2.0f;

/// The effects service with its muzzle fire and light, the store for the graphics quality, and one
/// small template per effect (the spark with a particle system).
class EffectsTest : public cv::test::GameTest {
protected:
    EffectsTest() {
        // The builder keeps a copy of the name pointer, which stays valid because it points to a
        // string literal.
        for (const char* name : {"redBf", "blueBf", "fire", "blueFire", "exp"})
            engine.Templates().Register(name, [this, name](cv::Engine& e) -> cv::SceneObject& {
                ++built;
                return e.CreateObject(name);
            });
        engine.Templates().Register("spark", [this](cv::Engine& e) -> cv::SceneObject& {
            ++built;
            cv::SceneObject& spark = e.CreateObject("spark");
            // Played by the service, not by showing the copy.
            spark.AddComponent<cv::ParticleSystem>().Settings().playOnEnable = false;
            return spark;
        });
        cv::BuildScope scope(engine);
        engine.CreateObject("DataBase").AddComponent<DB>(&landing);
        effects = &engine.CreateObject("Effects").AddComponent<Effects>();
        effects->redBf = "redBf";
        effects->blueBf = "blueBf";
        effects->bulletFireEffect = "fire";
        effects->bulletBlueFireEffect = "blueFire";
        effects->expEffect = "exp";
        effects->hitEffect = "spark";
        effects->fireEffect = &engine.CreateObject("muzzle").AddComponent<cv::ParticleSystem>();
        cv::SceneObject& light = engine.CreateObject("muzzleLight");
        light.AddComponent<cv::Light2D>(cv::Color::White(), SceneLightIntensity, 2.0f);
        effects->lightEffect = light.GetComponent<cv::Light2D>();
        // The light starts switched off, so a test that finds it on knows that a shot did it.
        light.SetActive(false);
    }

    /// The template copies shown now, by template name.
    Shown ShownCopies() const {
        // Hidden copies waiting in the pool are skipped, and so are objects without a template
        // name, such as the services and the muzzle. Being a multiset, the result also reveals a
        // copy shown twice.
        Shown shown;
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && o->ActiveInHierarchy() && !o->TemplateName().empty()) shown.insert(o->TemplateName());
        return shown;
    }
    std::vector<cv::Vec2> ShownPositions() const {
        std::vector<cv::Vec2> positions;
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && o->ActiveInHierarchy() && !o->TemplateName().empty()) positions.push_back(o->GetTransform().Position());
        return positions;
    }
    /// Steps until this many seconds of game time have passed since StartTheClock.
    void StepTo(float seconds) {
        while (cv::Time::GameTime() - start_ < seconds) Step();
    }
    // StepTo measures from this moment, not from its previous call: StepTo(0.12f) followed by
    // StepTo(0.18f) runs only about 0.06 s more. Call this right after triggering the effect.
    void StartTheClock() { start_ = cv::Time::GameTime(); }
    cv::Light2D& MuzzleLight() const { return *effects->lightEffect; }

    DataBase::GameData landing;
    Effects* effects = nullptr;
    /// Copies built from the templates so far.
    int built = 0;

private:
    double start_ = 0.0;
};

// Both sets name each copy expected on screen, and an empty one means that nothing may be left.
struct BurstCase {
    const char* name;
    int quality;
    bool blue;
    bool isExp;
    Shown atFirst;   // during the burst's 0.15 s
    Shown lingering;  // after it, up to 3.65 s
};

TEST_F(EffectsTest, EachBurstShowsWhatItsQualityAllowsForAsLongAsItShould) {
    const BurstCase cases[] = {
        {"low red: the plain burst only, isExp ignored", DB::LowGraphicsQuality, false, true, {"redBf"}, {}},
        {"low blue", DB::LowGraphicsQuality, true, true, {"blueBf"}, {}},
        {"medium red: fire instead of the plain burst", DB::MediumGraphicsQuality, false, false, {"fire"}, {"fire"}},
        {"high red with explosion", DB::HighGraphicsQuality, false, true, {"fire", "exp"}, {"fire", "exp"}},
        {"high blue with explosion", DB::HighGraphicsQuality, true, true, {"blueBf", "blueFire", "exp"}, {"blueFire", "exp"}},
        {"medium blue", DB::MediumGraphicsQuality, true, false, {"blueBf", "blueFire"}, {"blueFire"}},
    };
    // Effects::Instance is not set until the service has had its first frame.
    Step();
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.name);
        DB::Access->SetGraphicsQuality(c.quality);
        const cv::Vec2 at{3.0f, -7.5f};
        if (c.blue)
            Effects::Instance->BlueBlow(at, c.isExp);
        else
            Effects::Instance->RedBlow(at, c.isExp);
        StartTheClock();
        EXPECT_EQ(ShownCopies(), c.atFirst);
        for (cv::Vec2 p : ShownPositions()) EXPECT_EQ(p, at);
        // The quality counts as it was when the burst began.
        DB::Access->SetGraphicsQuality(DB::HighGraphicsQuality - c.quality);
        // The checks stand 0.03 s either side of the two changes, at 0.15 s and 3.65 s, which
        // leaves room for waits that end on a whole frame.
        StepTo(0.12f);
        EXPECT_EQ(ShownCopies(), c.atFirst);
        StepTo(0.18f);
        EXPECT_EQ(ShownCopies(), c.lingering);
        StepTo(3.62f);
        EXPECT_EQ(ShownCopies(), c.lingering);
        StepTo(3.68f);
        // Nothing may remain here, also because a leftover copy would be counted in the next case.
        EXPECT_EQ(ShownCopies(), Shown{});
    }
}

TEST_F(EffectsTest, RepeatedEffectsReuseThePooledCopies) {
    Step();
    const auto burstsAndSparks = [this] {
        Effects::Instance->BlueBlow({1.0f, 1.0f}, true);
        Effects::Instance->RedBlow({2.0f, 1.0f}, true);
        Effects::Instance->Hit({3.0f, 1.0f});
        // Four seconds outlast the longest effect, 3.65 s, so the copies are back in the pool
        // before the next round asks for them.
        StepSeconds(4.0f);
    };
    burstsAndSparks();
    // The first round may build whatever it needs; the second, with the same effects in the same
    // order, must add nothing to this count.
    const int warmUp = built;
    burstsAndSparks();
    EXPECT_EQ(built, warmUp) << "no copy is built once the pool holds enough";
    EXPECT_EQ(ShownCopies(), Shown{});
}

TEST_F(EffectsTest, TheSparkPlaysAtEveryQualityAndGoesBackAfterPointFourSeconds) {
    Step();
    // The lowest and the highest quality stand for the whole range, and the spark must look the
    // same at both.
    for (int quality : {DB::LowGraphicsQuality, DB::HighGraphicsQuality}) {
        SCOPED_TRACE(quality);
        DB::Access->SetGraphicsQuality(quality);
        Effects::Instance->Hit({-4.0f, 2.0f});
        StartTheClock();
        ASSERT_EQ(ShownCopies(), Shown{"spark"});
        EXPECT_EQ(ShownPositions().front(), (cv::Vec2{-4.0f, 2.0f}));
        cv::SceneObject* spark = nullptr;
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && o->ActiveInHierarchy() && o->TemplateName() == "spark") spark = o.get();
        // The template has playOnEnable off, so a playing system shows that the service started
        // it.
        EXPECT_TRUE(spark->GetComponent<cv::ParticleSystem>()->IsPlaying());
        StepTo(0.38f);
        EXPECT_EQ(ShownCopies(), Shown{"spark"});
        StepTo(0.42f);
        EXPECT_EQ(ShownCopies(), Shown{});
    }
}

TEST_F(EffectsTest, TheMuzzleLightDimsPerFrameAndIsReadyAgainHalfASecondAfterTheShot) {
    EXPECT_FALSE(Effects::Instance) << "the service takes over on its first frame, not at creation";
    Step();
    ASSERT_TRUE(Effects::Instance);
    // The second shot proves that the first one left the light at full intensity and ready to use.
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        Effects::Instance->Shoot();
        StartTheClock();
        EXPECT_TRUE(effects->fireEffect->IsPlaying());
        EXPECT_TRUE(MuzzleLight().Owner().ActiveSelf());
        // The first value is read before any step and is already 1.5, so the shot itself takes off
        // the first 0.5.
        std::vector<float> intensities{MuzzleLight().Intensity()};
        for (int frame = 0; frame < 5; ++frame) {
            Step();
            intensities.push_back(MuzzleLight().Intensity());
        }
        // The trailing zeros show that dimming stops at nothing and does not go negative.
        EXPECT_EQ(intensities, (std::vector<float>{1.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f}));
        StepTo(0.48f);
        EXPECT_TRUE(MuzzleLight().Owner().ActiveSelf());
        StepTo(0.52f);
        EXPECT_FALSE(MuzzleLight().Owner().ActiveSelf());
        // Switching the light off also restores its intensity, without which the next shot would
        // start from zero.
        EXPECT_EQ(MuzzleLight().Intensity(), SceneLightIntensity);
        // Stopped by hand so that the next round's IsPlaying check can only pass if the new shot
        // starts the fire again.
        effects->fireEffect->Stop();
    }
}

TEST_F(EffectsTest, TheFirstOfTwoQuickShotsPutsTheSharedLightOutAndEndsEveryDimming) {
    // Bright enough to be still dimming when the shots end.
    MuzzleLight().SetIntensity(40.0f);
    // At 0.5 per dimming step, 40 would take 80 steps to reach zero. It is set before the
    // service's first frame, and 40 is the value the light must return to.
    Step();
    Effects::Instance->Shoot();
    StartTheClock();
    StepTo(0.3f);
    Effects::Instance->Shoot();
    // The first shot ends at 0.5 s and the second, fired at 0.3 s, would end at 0.8 s, so at 0.52
    // s only the first can have put the light out.
    StepTo(0.52f);
    EXPECT_FALSE(MuzzleLight().Owner().ActiveSelf());
    EXPECT_EQ(MuzzleLight().Intensity(), 40.0f);
    // Still before the second shot's own end, so a dimming that had survived the switch-off would
    // show as a value below 40.
    StepTo(0.7f);
    EXPECT_EQ(MuzzleLight().Intensity(), 40.0f) << "a switched-off light is not dimmed further";
}

}  // namespace
