#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <tuple>

#include "LogCapture.h"
#include "support/TempFolder.h"
#include "platform/PreferenceFormat.h"
#include "platform/PreferenceStore.h"

namespace cv {
namespace {

// The values a player has: what the game reads at launch, with the game's defaults.
struct Progress {
    int maxSurviveDays = 0;
    int upgradeReached1 = 0;
    int graphicsQuality = 2;
    std::string language = "en_US";

    static Progress Of(const PreferenceStore& store) {
        return {store.GetInt("MaxSurviveDays", 0), store.GetInt("IsUpgradeReached1", 0),
                store.GetInt("GraphicsQuality", 2), store.GetString("Language", "en_US")};
    }
    bool operator==(const Progress&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Progress& p) {
        return out << "{days " << p.maxSurviveDays << ", upgrade 1 " << p.upgradeReached1 << ", quality "
                   << p.graphicsQuality << ", " << p.language << "}";
    }
};

const PreferenceMap kLatestSave = {
    {"MaxSurviveDays", 7}, {"IsUpgradeReached1", 1}, {"GraphicsQuality", 0}, {"Language", std::string("ru_RU")}};
const PreferenceMap kOlderSave = {
    {"MaxSurviveDays", 5}, {"IsUpgradeReached1", 1}, {"GraphicsQuality", 1}, {"Language", std::string("de_DE")}};
const Progress kFromOlderSave{5, 1, 1, "de_DE"};
const Progress kNothing{};

/// What the game writes at every launch: the three upgrade flags as read, the language when it is absent.
void WriteLikeALaunch(PreferenceStore& store) {
    for (int i = 0; i < 3; ++i) {
        const std::string key = "IsUpgradeReached" + std::to_string(i);
        store.SetInt(key, store.GetInt(key, 0) == 1 ? 1 : 0);
    }
    if (!store.HasKey("Language")) store.SetString("Language", "en_US");
}

/// What a path holds, to tell later whether it is still there: a link's target, a folder, or the bytes.
std::string Fingerprint(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (std::filesystem::is_symlink(status)) return "a link to " + std::filesystem::read_symlink(path).string();
    if (std::filesystem::is_directory(status)) return "a folder";
    if (!std::filesystem::exists(status)) return "nothing";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
    const std::string bytes = test::ReadBytes(path);
    std::filesystem::permissions(path, status.permissions(), std::filesystem::perm_options::replace);
    return std::to_string(bytes.size()) + " bytes hashed " + std::to_string(std::hash<std::string>{}(bytes));
}

/// True when opening and reading a byte of `file` fails for this process.
bool CannotBeRead(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return true;
    char byte;
    const bool failed = ::read(fd, &byte, 1) < 0;
    ::close(fd);
    return failed;
}

/// While it lives, this thread loses the power to read files whatever their permission bits say (what
/// root has), so that a file without read permission is refused by the system as on a player's phone.
class WithoutReadOverride {
public:
    WithoutReadOverride() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutReadOverride() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// How a damaged file is treated: kept aside as prefs.json.damaged before the first write; kept aside
// too, but its good values are used; or never written over in the launch because it cannot be read.
enum class Kind { Damaged, PartlyDamaged, Unreadable };

struct DamageCase {
    const char* name;
    Kind kind;
    void (*place)(const std::filesystem::path& file);
    Progress withBackup;
    Progress withoutBackup;
};
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

const DamageCase kCases[] = {
    {"OneByteShort", Kind::Damaged,
     [](const std::filesystem::path& file) {
         std::string text = PreferenceFormat::Serialize(kLatestSave);
         text.erase(text.rfind('}'));  // the document's closing brace, and the line end after it
         test::WriteBytes(file, text);
     },
     kFromOlderSave, kNothing},
    {"MissingLastBraceAsReported", Kind::Damaged,
     [](const std::filesystem::path& file) {
         test::WriteBytes(
             file, R"({"format":1,"ints":{"MaxSurviveDays":7,"IsUpgradeReached1":1},"strings":{"Language":"ru_RU"})");
     },
     kFromOlderSave, kNothing},
    {"FiftyMegabytes", Kind::Damaged,
     [](const std::filesystem::path& file) {
         test::WriteBytes(file, PreferenceFormat::Serialize(kLatestSave));
         std::filesystem::resize_file(file, 50u << 20);
     },
     kFromOlderSave, kNothing},
    {"SingleHugeNumber", Kind::Damaged,
     [](const std::filesystem::path& file) {
         test::WriteBytes(file, R"({"format": 1, "ints": {"MaxSurviveDays": 1e400, "IsUpgradeReached1": 1,
             "GraphicsQuality": 0}, "strings": {"Language": "ru_RU"}})");
     },
     kFromOlderSave, kNothing},
    {"WrongTypedValues", Kind::PartlyDamaged,
     [](const std::filesystem::path& file) {
         test::WriteBytes(file, R"({"format": 1, "ints": {"MaxSurviveDays": 7, "IsUpgradeReached1": "1",
             "GraphicsQuality": 0}, "strings": {"Language": 5}})");
     },
     Progress{7, 1, 0, "de_DE"}, Progress{7, 0, 0, "en_US"}},
    {"WrongTypedValueAndKeysMissing", Kind::PartlyDamaged,
     [](const std::filesystem::path& file) {
         // The unlocked upgrade and the language are gone; the backup still has them.
         test::WriteBytes(file, R"({"format": 1, "ints": {"MaxSurviveDays": "7", "GraphicsQuality": 0},
             "strings": {}})");
     },
     Progress{5, 1, 0, "de_DE"}, Progress{0, 0, 0, "en_US"}},
    {"ReadError", Kind::Unreadable,
     [](const std::filesystem::path& file) {
         // A regular file whose first bytes the kernel cannot read: it answers with an I/O error.
         std::filesystem::create_symlink("/proc/self/mem", file);
     },
     kFromOlderSave, kNothing},
    {"PermissionDenied", Kind::Unreadable,
     [](const std::filesystem::path& file) {
         test::WriteBytes(file, PreferenceFormat::Serialize(kLatestSave));
         std::filesystem::permissions(file, std::filesystem::perms::none);
     },
     kFromOlderSave, kNothing},
    {"FolderInPlaceOfTheFile", Kind::Unreadable,
     [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, kFromOlderSave, kNothing},
};

class SavedProgressSurvivesDamageTest : public ::testing::TestWithParam<std::tuple<DamageCase, bool>> {
protected:
    std::filesystem::path File(std::string_view suffix = "") const {
        return temp_.Path() / (std::string(PreferenceStore::kFileName) + std::string(suffix));
    }

    test::TempFolder temp_;
    test::LogCapture log_;
    WithoutReadOverride withoutReadOverride_;
};

// After the launch and its writes the damaged file is still on disk, the store holds the best values
// that could be read, and the next launch reads those same values.
TEST_P(SavedProgressSurvivesDamageTest, ValuesAreKeptOnDiskAndTheStoreHoldsTheBestOfThem) {
    const auto& [damage, withBackup] = GetParam();
    damage.place(File());
    if (damage.kind == Kind::Unreadable && !CannotBeRead(File())) {
        GTEST_SKIP() << "this process can read the damaged file anyway, so the case cannot be made here";
    }
    const std::string placed = Fingerprint(File());
    if (withBackup) test::WriteBytes(File(".bak"), PreferenceFormat::Serialize(kOlderSave));
    const Progress expected = withBackup ? damage.withBackup : damage.withoutBackup;

    {
        PreferenceStore launch;
        ASSERT_TRUE(launch.Open(temp_.Path()));
        EXPECT_EQ(Progress::Of(launch), expected);
        const std::size_t writes = launch.HasKey("Language") ? 3 : 4;
        WriteLikeALaunch(launch);
        EXPECT_EQ(Progress::Of(launch), expected);
        EXPECT_EQ(launch.WriteCount(), damage.kind == Kind::Unreadable ? 0 : writes);
    }
    EXPECT_EQ(log_.Errors().size(), 1u) << "the load says once what it found, the writes say nothing more";

    if (damage.kind == Kind::Unreadable) {
        EXPECT_EQ(Fingerprint(File()), placed) << "an unreadable file is not written over";
    } else {
        EXPECT_EQ(Fingerprint(File(".damaged")), placed);
    }
    PreferenceStore nextLaunch;
    nextLaunch.Open(temp_.Path());
    EXPECT_EQ(Progress::Of(nextLaunch), expected);
}

INSTANTIATE_TEST_SUITE_P(Damages, SavedProgressSurvivesDamageTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithAGoodBackup" : "WithoutABackup");
                         });

class DamagedFileKeptAsideTest : public ::testing::Test {
protected:
    std::filesystem::path File(std::string_view suffix = "") const {
        return temp_.Path() / (std::string(PreferenceStore::kFileName) + std::string(suffix));
    }

    test::TempFolder temp_;
    test::LogCapture log_;
};

TEST_F(DamagedFileKeptAsideTest, TheNewestDamagedFilesAreKeptAndTheOldestDropped) {
    for (int launch = 1; launch <= PreferenceStore::kKeptDamagedFiles + 1; ++launch) {
        test::WriteBytes(File(), "damaged " + std::to_string(launch));
        PreferenceStore store;
        store.Open(temp_.Path());
        store.SetInt("Launch", launch);
        store.SetInt("Launch", launch);  // a second write must not keep the now good file as damaged
    }
    EXPECT_EQ(test::ReadBytes(File(".damaged")), "damaged 4");
    EXPECT_EQ(test::ReadBytes(File(".damaged.1")), "damaged 3");
    EXPECT_EQ(test::ReadBytes(File(".damaged.2")), "damaged 2");
    EXPECT_FALSE(std::filesystem::exists(File(".damaged.3")));
}

TEST_F(DamagedFileKeptAsideTest, APartlyDamagedFileNeverBecomesTheBackup) {
    const std::string olderSave = PreferenceFormat::Serialize(kOlderSave);
    test::WriteBytes(File(".bak"), olderSave);
    test::WriteBytes(File(), R"({"format": 1, "ints": {"MaxSurviveDays": "7"}, "strings": {}})");
    PreferenceStore store;
    store.Open(temp_.Path());
    store.SetInt("IsUpgradeReached0", 0);
    EXPECT_EQ(test::ReadBytes(File(".bak")), olderSave);
}

// A damaged backup beside a file that is missing or good: three launches' worth of writes later the
// backup's bytes are still in some kept file, and the backup is good again.
struct DamagedBackup {
    const char* name;
    std::string bytes;
};
void PrintTo(const DamagedBackup& backup, std::ostream* out) { *out << backup.name; }

const DamagedBackup kDamagedBackups[] = {
    {"Truncated", PreferenceFormat::Serialize(kOlderSave).substr(0, 40)},
    {"WrongTypedValue", R"({"format": 1, "ints": {"MaxSurviveDays": "5", "IsUpgradeReached1": 1}, "strings": {}})"},
    {"NewerFormat", R"({"format": 2, "ints": {"MaxSurviveDays": 5}, "strings": {}})"},
    {"NotJson", "\x01\x02 not json"},
};

class DamagedBackupTest : public DamagedFileKeptAsideTest,
                          public ::testing::WithParamInterface<std::tuple<DamagedBackup, bool>> {};

TEST_P(DamagedBackupTest, IsKeptAsideBeforeItIsReplaced) {
    const auto& [backup, withFile] = GetParam();
    test::WriteBytes(File(".bak"), backup.bytes);
    if (withFile) test::WriteBytes(File(), PreferenceFormat::Serialize(kLatestSave));
    for (int launch = 0; launch < 3; ++launch) {
        PreferenceStore store;
        store.Open(temp_.Path());
        WriteLikeALaunch(store);
    }
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
        kept = kept || test::ReadBytes(entry.path()) == backup.bytes;
    }
    EXPECT_TRUE(kept) << "the damaged backup is in no file";
    EXPECT_TRUE(PreferenceFormat::Parse(test::ReadBytes(File(".bak"))).status == PreferenceFormat::Status::Good);
}

INSTANTIATE_TEST_SUITE_P(Backups, DamagedBackupTest,
                         ::testing::Combine(::testing::ValuesIn(kDamagedBackups), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BesideAGoodFile" : "WithoutTheFile");
                         });

// A pipe named like the file must neither hang the launch nor be replaced. The child process ends on
// an alarm if the open blocks, which fails the test instead of hanging the run.
TEST(PreferenceSpecialFileDeathTest, APipeInPlaceOfTheFileDoesNotHangAndIsNotWrittenOver) {
    test::TempFolder temp;
    const std::filesystem::path file = temp.Path() / PreferenceStore::kFileName;
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            ::alarm(10);
            PreferenceStore store;
            store.Open(temp.Path());
            store.SetInt("Days", 1);
            std::_Exit(store.WriteCount() == 0 && store.GetInt("Days") == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

}  // namespace
}  // namespace cv
