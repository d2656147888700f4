/*
 * Tests the static Prefs calls, which forward to whichever PreferenceStore was last installed. The
 * installed pointer is shared by the whole process, so each test installs its own store and the
 * fixture removes it afterwards.
 */
#include "platform/Prefs.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "support/TempFolder.h"
#include "platform/PreferenceStore.h"

namespace cv {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store_.Open(temp_.Path())); }
    // Runs before the members are destroyed, so Prefs never keeps a pointer to a dead store.
    void TearDown() override { Prefs::Install(nullptr); }

    test::TempFolder temp_;
    test::LogCapture log_;
    PreferenceStore store_;
};

TEST_F(PrefsTest, StaticCallsReachTheInstalledStore) {
    Prefs::Install(&store_);
    Prefs::SetInt("IsQTShowen", 1);
    Prefs::SetString("Language", "kr_KR");
    EXPECT_EQ(store_.GetInt("IsQTShowen"), 1);
    EXPECT_EQ(Prefs::GetString("Language"), "kr_KR");
    EXPECT_TRUE(Prefs::HasKey("IsQTShowen"));
    EXPECT_EQ(Prefs::GetInt("Missing", 4), 4);
    EXPECT_EQ(store_.WriteCount(), 2u);
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PrefsTest, WithoutAStoreEachCallLogsAndNothingReachesTheOldStore) {
    Prefs::Install(&store_);
    Prefs::Install(nullptr);
    Prefs::SetInt("PrefsTestOrphan", 7);
    EXPECT_EQ(log_.Errors().size(), 1u);
    // The value is still readable without a store, but this call logs as well, which brings the
    // count to two.
    EXPECT_EQ(Prefs::GetInt("PrefsTestOrphan"), 7);
    EXPECT_EQ(log_.Errors().size(), 2u);
    EXPECT_FALSE(store_.HasKey("PrefsTestOrphan"));
    EXPECT_EQ(store_.WriteCount(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(temp_.Path()));
}

}  // namespace
}  // namespace cv
