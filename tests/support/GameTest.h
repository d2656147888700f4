#pragma once
#include "core/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "scenes/GameDataAsset.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace cv::test {

/// A headless engine with a fresh preference store in a temporary folder, and the landing choices
/// as shipped: the game keeps them for the whole process, so one test's landing is not the next's.
class GameTest : public EngineTest {
protected:
    GameTest() {
        scenes::GameDataAsset() = scenes::ShippedGameData();
        store.Open(prefsFolder.Path());
        Prefs::Install(&store);
    }
    ~GameTest() override { Prefs::Install(nullptr); }

    /// Reopens the store from its file, as the next launch would.
    void Relaunch() {
        store = PreferenceStore();
        store.Open(prefsFolder.Path());
    }

    TempFolder prefsFolder;
    PreferenceStore store;
};

}  // namespace cv::test
