/*
 * Puts broken bytes in the place of the preference file or its backup, opens a store on the folder
 * and checks which values it starts with, what it logs and what remains on disk. The fixture first
 * produces a real pair of file and backup by saving, then overwrites one of them. Each check of
 * saved values opens a new store, so that they come from disk and not from memory. The same checks
 * run over a table of small damages and over whole folders of documents.
 */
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
        // Each set saves at once and turns the file before it into the backup. The first leaves
        // Days=1, the second moves that to the backup and adds the language, the third moves
        // Days=1 with de_DE to the backup and writes Days=2. The backup therefore holds both keys.
        store.SetInt("Days", 1);
        store.SetString("Language", "de_DE");
        store.SetInt("Days", 2);
    }
    // Replaces the store of the call before, so a reference returned earlier must not be used
    // after the next call.
    PreferenceStore& Open() {
        store_ = std::make_unique<PreferenceStore>();
        store_->Open(Folder());
        return *store_;
    }
    /// Each document of `documents` stands in for the file: beside the good backup of SaveTwice it reads
    /// the backup's Days, alone it reads no Days, and after a write it is still on disk in some file.
    /// Returns the number of documents.
    std::size_t ExpectEachOpensAsBackupOrEmptyAndStaysOnDisk(const std::filesystem::path& documents) {
        SaveTwice();
        // Kept in memory because the saves made for each document change the backup on disk; every
        // round writes it back from here.
        const std::string backup = test::ReadBytes(File(".bak"));
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(documents)) {
            ExpectOpensAsBackupOrEmptyAndStaysOnDisk(entry.path(), backup);
            ++count;
        }
        return count;
    }
    void ExpectOpensAsBackupOrEmptyAndStaysOnDisk(const std::filesystem::path& document, const std::string& backup) {
        SCOPED_TRACE(document.filename().string());
        const std::string bytes = test::ReadBytes(document);
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(withBackup ? "with a good backup" : "without a backup");
            // Both files are set up anew in each pass, since the pass before ended with a save.
            test::WriteBytes(File(), bytes);
            if (withBackup) {
                test::WriteBytes(File(".bak"), backup);
            } else {
                std::filesystem::remove(File(".bak"));
            }
            PreferenceStore& store = Open();
            if (withBackup) {
                EXPECT_EQ(store.GetInt("Days"), 1);
            } else {
                EXPECT_FALSE(store.HasKey("Days"));
            }
            // Opening alone must not touch the file, however broken it is.
            EXPECT_EQ(test::ReadBytes(File()), bytes);
            // Any write will do: it forces the save that replaces the damaged file.
            store.SetInt("Written", 1);
            EXPECT_TRUE(SomeFileHolds(bytes));
            // The default of -1 tells a missing key from a stored one. With a backup, the save
            // must have carried its Days=1 along with the new key.
            EXPECT_EQ(Open().GetInt("Days", -1), withBackup ? 1 : -1);
        }
    }
    // Compares contents and not names, so the store is free to choose where it keeps the damaged
    // bytes.
    bool SomeFileHolds(const std::string& bytes) const {
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            if (entry.is_regular_file() && test::ReadBytes(entry.path()) == bytes) return true;
        }
        return false;
    }

    // Members are destroyed in reverse order, so the store goes first and its folder last.
    test::TempFolder temp_;
    test::LogCapture log_;
    std::unique_ptr<PreferenceStore> store_;
};

struct Damage {
    const char* name;
    std::string bytes;
};

// Defined above the table because that cuts it in half during static initialization, which follows
// the order of definition within a file. Its Days=5 differs from the 1 and 2 of SaveTwice, so a
// value taken from a damaged file would show.
const std::string kGoodFile = R"({"format": 1, "ints": {"Days": 5}, "strings": {"Language": "ru_RU"}})";

// Some entries are no JSON at all, others parse well but have the wrong shape or format number.
// "Garbage" passes its length of 5 because it starts with a zero byte, where a plain C string
// would end at once.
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
    // Fatal, because the lines below index the first entry. One line per opening is the rule,
    // whatever the damage.
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find(File().string()), std::string::npos) << log_.Errors()[0];
    EXPECT_NE(log_.Errors()[0].find("using the backup"), std::string::npos) << log_.Errors()[0];
    EXPECT_EQ(test::ReadBytes(File()), GetParam().bytes);
    // Falling back to the backup is a read only; nothing is repaired on disk until a value is set.
    EXPECT_EQ(store.WriteCount(), 0u);

    store.SetInt("Days", 3);
    EXPECT_EQ(test::ReadBytes(File(".bak")), backup) << "the damaged file must not become the backup";
    PreferenceStore& reopened = Open();
    EXPECT_EQ(reopened.GetInt("Days"), 3);
    // The language was never set on this store. It came from the backup, and the save wrote it out
    // together with the new Days.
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
    // The file is missing and the backup is damaged, yet this is reported once and not as two
    // errors.
    EXPECT_EQ(log_.Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPreferenceFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file counts as damage when a backup lies beside it: the values are read, but the loss
// is logged.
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

// Our own damaged documents, kept in the repository.
TEST_F(DamagedFileFixture, EveryDamagedDocumentOfOursOpensAsBackupOrEmptyAndStaysOnDisk) {
    // The lower bound keeps the test from passing on a folder that is empty or has lost most of
    // its documents.
    EXPECT_GE(ExpectEachOpensAsBackupOrEmptyAndStaysOnDisk(std::filesystem::path(CV_SOURCE_TESTDATA_DIR) /
                                                           "damaged-json"),
              30u);
}

// Every document of a broad JSON conformance collection, valid or not, stands in for the file.
TEST_F(DamagedFileFixture, EveryConformanceDocumentOpensAsBackupOrEmpty) {
    CV_JSON_CORPUS_OR_SKIP(documents);
    // Same guard as for our own documents: a nearly empty collection must fail and not pass
    // unnoticed.
    EXPECT_GT(ExpectEachOpensAsBackupOrEmptyAndStaysOnDisk(documents), 300u);
}

}  // namespace
}  // namespace cv
