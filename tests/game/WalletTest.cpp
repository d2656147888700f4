/*
 * Checks the wallet's counts, its text with and without a cost preview, and the pulse of an icon's
 * scale when a count changes. A change updates the text at once and starts the pulse, which then
 * advances by frames and not by game time. The tests therefore count frames and read the icon's
 * scale between them.
 */
#include "ResourcesManager.h"
#include "core/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/Text.h"

namespace {

using cv::SceneObject;

/// A wallet with its three texts and icons.
class WalletTest : public cv::test::EngineTest {
protected:
    WalletTest() {
        cv::BuildScope scope(engine);
        wallet = &engine.CreateObject("wallet").AddComponent<ResourcesManager>();
        wallet->goldCountText = &engine.CreateObject("goldText").AddComponent<cv::Text>();
        wallet->raspberylCountText = &engine.CreateObject("raspberylText").AddComponent<cv::Text>();
        wallet->sapphireCountText = &engine.CreateObject("sapphireText").AddComponent<cv::Text>();
        wallet->gold = &engine.CreateObject("gold");
        wallet->raspberyl = &engine.CreateObject("raspberyl");
        wallet->sapphire = &engine.CreateObject("sapphire");
    }
    float GoldScale() const { return wallet->gold->GetTransform().LocalScale().x; }
    std::string GoldText() const { return wallet->goldCountText->GetText(); }

    ResourcesManager* wallet = nullptr;
};

// scales[0] is read before any frame, and the change itself has already made the first step. Index
// 35 is thus the 36th step up, at 1 + 36 * 0.02 = 1.72, and 36 steps down end at index 71.
TEST_F(WalletTest, PulseRisesFor36FramesAndFallsFor36) {
    wallet->ChangeGoldValue(1);
    std::vector<float> scales{GoldScale()};
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        scales.push_back(GoldScale());
    }
    const auto peak = std::max_element(scales.begin(), scales.end());
    EXPECT_EQ(peak - scales.begin(), 35);
    EXPECT_NEAR(*peak, 1.72f, 1e-3f);
    EXPECT_EQ(scales[71], 1.0f);
    EXPECT_GT(scales[70], 1.0f);
    EXPECT_EQ(scales.back(), 1.0f);
}

TEST_F(WalletTest, ChangesDuringAPulseNeitherRestartNorDoubleIt) {
    wallet->ChangeGoldValue(1);
    Step(10);
    const float during = GoldScale();
    wallet->ChangeGoldValue(1);
    wallet->ChangeGoldValue(1);
    EXPECT_EQ(GoldScale(), during);
    EXPECT_EQ(GoldText(), "3");
    // 10 + 61 makes 71 frames, exactly when an undisturbed pulse ends; a restart would still be
    // running.
    Step(61);
    EXPECT_EQ(GoldScale(), 1.0f);
}

TEST_F(WalletTest, PulseRunsWhileGameTimeStandsStill) {
    cv::Time::SetTimeScale(0.0f);
    wallet->ChangeSapphireValue(1);
    Step(71);
    cv::Time::SetTimeScale(1.0f);
    EXPECT_EQ(wallet->sapphire->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(WalletTest, PreviewShowsTheCostInRedAfterTheCount) {
    wallet->ChangeGoldValue(12);
    wallet->PreviewGoldChanging(7);
    EXPECT_EQ(GoldText(), "12 -<color=red>7</color>");
    // The preview touches the text alone and spends nothing.
    EXPECT_EQ(wallet->GoldCount(), 12);
}

TEST_F(WalletTest, AnyChangeClearsEveryPreview) {
    wallet->UpdateValues();
    wallet->PreviewGoldChanging(3);
    wallet->PreviewSapphireChanging(2);
    // Changing one resource rewrites the texts of the others too, even when the amount is 0.
    wallet->ChangeRaspberylValue(0);
    EXPECT_EQ(GoldText(), "0");
    EXPECT_EQ(wallet->sapphireCountText->GetText(), "0");
    EXPECT_NE(wallet->raspberyl->GetTransform().LocalScale().x, 1.0f);  // a zero change still pulses
}

// There is no lower limit, so a caller has to check that the cost is covered before spending.
TEST_F(WalletTest, CountsGoBelowZeroWithoutComplaint) {
    wallet->ChangeSapphireValue(-2);
    EXPECT_EQ(wallet->SapphireCount(), -2);
    EXPECT_EQ(wallet->sapphireCountText->GetText(), "-2");
}

}  // namespace
