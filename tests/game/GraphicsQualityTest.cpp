/*
 * Checks how a stored graphics level turns into post-processing and rain, first on the opening
 * frame and then after a change. Each case builds a store object and a quality system, acts on
 * them, and counts the living rain copies. The level travels from the store to the quality system,
 * which takes up a later change when UpdateGraphics() is called. Cases share one engine, so each
 * clears it before the next.
 */
#include <string>

#include "DataBase/DB.h"
#include "Settings/GraphicsQualitySystem.h"
#include "scenes/GameDataAsset.h"
#include "scenes/PresentationTemplates.h"
#include "support/GameTest.h"

namespace {

using DataBase::DB;

class GraphicsQualityTest : public cv::test::GameTest {
protected:
    /// The store at the stored level and the scene's quality objects, after their first frame.
    GraphicsQualitySystem& Scene(int storedLevel) {
        // The level has to be in the store before the frame below, which is when the quality
        // system applies it.
        store.SetInt("GraphicsQuality", storedLevel);
        db = &engine.CreateObject("DataBase").AddComponent<DB>(&scenes::GameDataAsset());
        scenes::BuildGraphicsQuality(engine);
        Step();
        return *GraphicsQualitySystem::Instance;
    }
    int RainCopies() const {
        int copies = 0;
        // The object list can still hold destroyed objects, so a copy counts only while it is
        // alive.
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && o->TemplateName() == scenes::presentation::RainTemplate) ++copies;
        return copies;
    }
    bool PostProcessingActive() const { return engine.FindByName("PostProcessing") != nullptr; }

    DB* db = nullptr;
};

TEST_F(GraphicsQualityTest, FirstFrameAppliesTheStoredLevel) {
    struct Case {
        int level;
        bool post;
        int rain;
    };
    // The last case stores a level outside the named ones: 7 gives neither post-processing nor
    // rain, the same as low.
    for (const Case& c : {Case{DB::LowGraphicsQuality, false, 0}, Case{DB::MediumGraphicsQuality, false, 1},
                          Case{DB::HighGraphicsQuality, true, 1}, Case{7, false, 0}}) {
        SCOPED_TRACE(c.level);
        Scene(c.level);
        EXPECT_EQ(PostProcessingActive(), c.post);
        EXPECT_EQ(RainCopies(), c.rain);
        // A later DB gives way to one that is already there, so without this the next Scene()
        // would keep a pointer to the copy that leaves.
        engine.DestroyAll();
    }
}

TEST_F(GraphicsQualityTest, ChangesReplaceOrRemoveTheSingleRainCopy) {
    struct Case {
        int from, to;
        bool post;
        bool rain;       // a copy exists afterwards
        bool restarted;  // and it is a fresh one
    };
    const Case cases[] = {
        {DB::HighGraphicsQuality, DB::MediumGraphicsQuality, false, true, true},
        {DB::HighGraphicsQuality, DB::HighGraphicsQuality, true, true, true},
        {DB::MediumGraphicsQuality, DB::LowGraphicsQuality, false, false, false},
        {DB::LowGraphicsQuality, DB::LowGraphicsQuality, false, false, false},
        {DB::LowGraphicsQuality, DB::HighGraphicsQuality, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        GraphicsQualitySystem& quality = Scene(c.from);
        // This reference turns false once its object is destroyed, which is how a restarted rain
        // is told from one left running. From high to high the count is 1 before and after, so the
        // count alone could not show it.
        const cv::Ref<cv::SceneObject> before = quality.CurrentRain();
        db->SetGraphicsQuality(c.to);
        quality.UpdateGraphics();
        EXPECT_EQ(PostProcessingActive(), c.post);
        // Counted before a frame runs and again after one, so an old copy that lingers and a new
        // one that arrives late would both be noticed.
        EXPECT_EQ(RainCopies(), c.rain ? 1 : 0) << "at most one copy, at once";
        EXPECT_EQ(quality.CurrentRain() != nullptr, c.rain);
        if (c.restarted) {
            EXPECT_NE(quality.CurrentRain(), nullptr);
            EXPECT_FALSE(before) << "the old copy is gone";
        }
        Step();
        EXPECT_EQ(RainCopies(), c.rain ? 1 : 0);
        engine.DestroyAll();
    }
}

}  // namespace
