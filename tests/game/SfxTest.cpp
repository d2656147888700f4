/*
 * Builds a small scene for each sound setting, with the setting stored first so that it is in
 * place when the components start. The volume is checked after one frame, then again after the
 * switch is flipped on the database and UpdateState is called.
 */
#include "DataBase/DB.h"
#include "Settings/SFX.h"
#include "audio/AudioSource.h"
#include "scenes/GameDataAsset.h"
#include "support/GameTest.h"

namespace {

using DataBase::DB;

class SfxTest : public cv::test::GameTest {};

TEST_F(SfxTest, SourceVolumeFollowsTheSoundSwitch) {
    struct Case {
        bool soundOn;
        float volume;
    };
    for (const Case& c : {Case{true, 0.2f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(c.soundOn);
        store.SetInt("SFXState", c.soundOn ? 1 : 0);
        DB& db = engine.CreateObject("DataBase").AddComponent<DB>(&scenes::GameDataAsset());
        cv::SceneObject& o = engine.CreateObject("SFX");
        cv::AudioSource& source = o.AddComponent<cv::AudioSource>();
        o.AddComponent<SFX>();
        Step();
        EXPECT_FLOAT_EQ(source.Volume(), c.volume) << "applied on the first frame";

        db.SetIsSFXOn(!c.soundOn);
        SFX::Instance->UpdateState();
        EXPECT_FLOAT_EQ(source.Volume(), c.soundOn ? 0.0f : 0.2f) << "and again after the switch changed";
        // The next case adds its own objects to the same engine.
        engine.DestroyAll();
    }
}

}  // namespace
