#pragma once
#include "core/Engine.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "scenes/GameDataAsset.h"
#include "support/EngineTest.h"
#include "support/ShippedData.h"
#include "support/TempFolder.h"

namespace cv::test {

/// A headless engine with a fresh preference store in a temporary folder, the shipped data folder
/// and the landing choices as shipped: the game keeps both for the whole process, so what one test
/// chose is not the next's.
class GameTest : public EngineTest {
protected:
    GameTest() : previousDataRoot_(DataFolder::Root()) {
        scenes::GameDataAsset() = scenes::ShippedGameData();
        DataFolder::SetRoot(ShippedData());
        store.Open(prefsFolder.Path());
        Prefs::Install(&store);
    }
    ~GameTest() override {
        Prefs::Install(nullptr);
        DataFolder::SetRoot(previousDataRoot_);
    }

    /// Reopens the store from its file, as the next launch would.
    void Relaunch() {
        store = PreferenceStore();
        store.Open(prefsFolder.Path());
    }

    TempFolder prefsFolder;
    PreferenceStore store;

private:
    std::filesystem::path previousDataRoot_;
};

}  // namespace cv::test
