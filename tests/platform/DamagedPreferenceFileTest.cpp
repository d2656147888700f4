#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "support/JsonCorpus.h"
#include "support/TempFolder.h"
#include "platform/PreferenceStore.h"

namespace cv {
namespace {

// Damaged preference files: the game must start with the last good values (or none), say once what
// happened, and leave the damaged file alone until it next saves.
class DamagedFileFixture : public ::testing::Test {
protected:
    std::filesystem::path Folder() const { return temp_.Path(); }
    std::filesystem::path File(std::string_view suffix = "") const {
        return Folder() / (std::string(PreferenceStore::kFileName) + std::string(suffix));
    }
    /// Leaves prefs.json with Days=2 and a good prefs.json.bak with Days=1.
    void SaveTwice() {
        PreferenceStore store;
        store.Open(Folder());
        store.SetInt("Days", 1);
        store.SetString("Language", "de_DE");
        store.SetInt("Days", 2);
    }
    PreferenceStore& Open() {
        store_ = std::make_unique<PreferenceStore>();
        store_->Open(Folder());
        return *store_;
    }

    test::TempFolder temp_;
    test::LogCapture log_;
    std::unique_ptr<PreferenceStore> store_;
};

struct Damage {
    const char* name;
    std::string bytes;
};

const std::string kGoodFile = R"({"format": 1, "ints": {"Days": 5}, "strings": {"Language": "ru_RU"}})";

const Damage kDamages[] = {
    {"Empty", ""},
    {"Blank", " \n\t "},
    {"Truncated", kGoodFile.substr(0, kGoodFile.size() / 2)},
    {"Garbage", std::string("\x00\xff\xfe{]", 5)},
    {"Array", R"([1, 2, 3])"},
    {"Number", "1"},
    {"NoFormat", R"({"ints": {"Days": 5}, "strings": {}})"},
    {"FormatAsText", R"({"format": "1", "ints": {}, "strings": {}})"},
    {"FormatZero", R"({"format": 0, "ints": {}, "strings": {}})"},
    {"FormatNegative", R"({"format": -1, "ints": {}, "strings": {}})"},
    {"FormatFraction", R"({"format": 1.5, "ints": {}, "strings": {}})"},
    {"IntsNotAnObject", R"({"format": 1, "ints": [5], "strings": {}})"},
    {"StringsMissing", R"({"format": 1, "ints": {"Days": 5}})"},
};

class DamagedPreferenceFileTest : public DamagedFileFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPreferenceFileTest, ReadsTheGoodBackupAndKeepsTheDamagedFileUntilTheNextSet) {
    SaveTwice();
    const std::string backup = test::ReadBytes(File(".bak"));
    test::WriteBytes(File(), GetParam().bytes);

    PreferenceStore& store = Open();
    EXPECT_EQ(store.GetInt("Days"), 1);
    EXPECT_EQ(store.GetString("Language"), "de_DE");
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find(File().string()), std::string::npos) << log_.Errors()[0];
    EXPECT_NE(log_.Errors()[0].find("using the backup"), std::string::npos) << log_.Errors()[0];
    EXPECT_EQ(test::ReadBytes(File()), GetParam().bytes);
    EXPECT_EQ(store.WriteCount(), 0u);

    store.SetInt("Days", 3);
    EXPECT_EQ(test::ReadBytes(File(".bak")), backup) << "the damaged file must not become the backup";
    PreferenceStore& reopened = Open();
    EXPECT_EQ(reopened.GetInt("Days"), 3);
    EXPECT_EQ(reopened.GetString("Language"), "de_DE");
}

TEST_P(DamagedPreferenceFileTest, WithoutABackupReadsEmpty) {
    test::WriteBytes(File(), GetParam().bytes);
    PreferenceStore& store = Open();
    EXPECT_FALSE(store.HasKey("Days"));
    EXPECT_FALSE(store.HasKey("Language"));
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("starting empty"), std::string::npos) << log_.Errors()[0];
    EXPECT_EQ(test::ReadBytes(File()), GetParam().bytes);
}

TEST_P(DamagedPreferenceFileTest, DamagedBackupBesideAMissingFileReadsEmpty) {
    test::WriteBytes(File(".bak"), GetParam().bytes);
    EXPECT_FALSE(Open().HasKey("Days"));
    EXPECT_EQ(log_.Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPreferenceFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedFileFixture, MissingFileWithAGoodBackupReadsTheBackup) {
    SaveTwice();
    std::filesystem::remove(File());
    EXPECT_EQ(Open().GetInt("Days"), 1);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("is missing"), std::string::npos) << log_.Errors()[0];
}

TEST_F(DamagedFileFixture, UnreadableFileReadsTheBackup) {
    SaveTwice();
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());  // a folder in the file's place cannot be read as one
    EXPECT_EQ(Open().GetInt("Days"), 1);
    EXPECT_EQ(log_.Errors().size(), 1u);
}

// Every document of a broad JSON conformance collection, valid or not, stands in for the file.
TEST_F(DamagedFileFixture, EveryConformanceDocumentOpensAsBackupOrEmpty) {
    CV_JSON_CORPUS_OR_SKIP(documents);
    SaveTwice();
    const std::string backup = test::ReadBytes(File(".bak"));
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(documents)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = test::ReadBytes(entry.path());
        test::WriteBytes(File(), bytes);

        test::WriteBytes(File(".bak"), backup);
        EXPECT_EQ(Open().GetInt("Days"), 1);

        std::filesystem::remove(File(".bak"));
        EXPECT_FALSE(Open().HasKey("Days"));
        EXPECT_EQ(test::ReadBytes(File()), bytes);
        ++count;
    }
    EXPECT_GT(count, 300u);
}

}  // namespace
}  // namespace cv
