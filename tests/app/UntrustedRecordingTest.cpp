// A recording is a bug report anyone may send, and a command line may name odd files: through the real
// executable, nothing either holds can write outside the run's own folders, touch the player's saves,
// hang the launch or end a run that lost its output with exit code 0.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

using cv::test::ReadBytes;
using cv::test::WriteBytes;
namespace fs = std::filesystem;

/// The saves of a player who turned the music off and reads German.
constexpr const char* PlayerSaves = R"({"format":1,"ints":{"MusicState":0},"strings":{"Language":"de_DE"}})";

/// A run's folders: the player's preference folder, the working folder and the screenshots' folder.
struct Scene {
    cv::test::TempFolder root;
    fs::path player = root.Path() / "player";
    fs::path work = root.Path() / "work";
    fs::path shots = root.Path() / "shots";

    Scene() {
        for (const fs::path& folder : {player, work, shots}) fs::create_directories(folder);
        WriteBytes(player / "prefs.json", PlayerSaves);
    }
    std::string File(const std::string& name) const { return (root.Path() / name).string(); }
    /// Writes a recording of the Game scene that ends after frame 20, with `lines` in it.
    std::string Recording(const std::string& lines) const {
        WriteBytes(File("case.rec"), "seed 1\nscene Game\nscreen 320 180\n" + lines + "end 20\n");
        return "--input " + File("case.rec");
    }
};

/// Every entry under the folder with its size and a hash of its bytes, to see that a run left it alone.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        const std::string bytes = e.is_regular_file() ? ReadBytes(e.path()) : "";
        files[fs::relative(e.path(), folder).string()] =
            e.is_regular_file() ? std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes))
                                : "not a file";
    }
    return files;
}

/// The file's size, 0 when there is none.
std::uintmax_t Size(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

struct Hostile {
    const char* what;
    /// Lays out the case's files; returns the game's arguments (run in the working folder, on the
    /// player's preference folder).
    std::function<std::string(Scene&)> arrange;
    int exitCode = 0;
    /// Said on standard error.
    std::string says = {};
    /// Whether the player's preference folder must come out byte for byte as it went in.
    bool savesKept = true;
    /// What else must hold after the run.
    std::function<void(const Scene&, const cv::test::RunResult&)> after = [](const Scene&, const auto&) {};
    /// A file the case needs on this machine; it is skipped without.
    const char* needs = nullptr;
};

/// A recording of the menu whose clicks turn the music off and choose English.
constexpr const char* SettingsClicks =
    "on 30 click SettingsButton\non 90 click MusicToggle\non 150 click en_US\non 210 click SettingsBackButton\n";

const std::vector<Hostile>& Cases() {
    static const std::vector<Hostile> cases = {
        {.what = "a screenshot onto the player's preference file",
         .arrange = [](Scene& s) { return s.Recording("on 10 screenshot " + (s.player / "prefs.json").string() + "\n"); },
         .says = "is not a bare file name"},
        {.what = "a screenshot to an absolute path elsewhere",
         .arrange = [](Scene& s) { return s.Recording("on 10 screenshot " + s.File("elsewhere.png") + "\n"); },
         .says = "is not a bare file name",
         .after = [](const Scene& s, const auto&) { EXPECT_FALSE(fs::exists(s.File("elsewhere.png"))); }},
        {.what = "a screenshot up and out of the folder",
         .arrange = [](Scene& s) { return s.Recording("on 10 screenshot ../up.png\n") + " --shots " + s.shots.string(); },
         .says = "is not a bare file name",
         .after = [](const Scene& s, const auto&) { EXPECT_FALSE(fs::exists(s.File("up.png"))); }},
        {.what = "a screenshot named '..'",
         .arrange = [](Scene& s) { return s.Recording("on 10 screenshot ..\n") + " --shots " + s.shots.string(); },
         .says = "holds '..'"},
        {.what = "a screenshot onto a file that exists",
         .arrange =
             [](Scene& s) {
                 WriteBytes(s.shots / "taken.png", "keep me");
                 return s.Recording("on 10 screenshot taken.png\n") + " --shots " + s.shots.string();
             },
         .says = "already exists",
         .after = [](const Scene& s, const auto&) { EXPECT_EQ(ReadBytes(s.shots / "taken.png"), "keep me"); }},
        {.what = "a screenshot through a dangling link",
         .arrange =
             [](Scene& s) {
                 fs::create_symlink(s.File("target.png"), s.shots / "link.png");
                 return s.Recording("on 10 screenshot link.png\n") + " --shots " + s.shots.string();
             },
         .says = "already exists",
         .after = [](const Scene& s, const auto&) { EXPECT_FALSE(fs::exists(s.File("target.png"))); }},
        {.what = "a new bare name goes into --shots",
         .arrange = [](Scene& s) { return s.Recording("on 10 screenshot new.png\n") + " --shots " + s.shots.string(); },
         .after = [](const Scene& s, const auto&) { EXPECT_GT(Size(s.shots / "new.png"), 100u); }},
        {.what = "a new bare name goes into the working folder by default",
         .arrange = [](Scene& s) { return s.Recording("on 10 screenshot here.png\n"); },
         .after = [](const Scene& s, const auto&) { EXPECT_GT(Size(s.work / "here.png"), 100u); }},
        {.what = "a recording without saves that changes the settings",
         .arrange =
             [](Scene& s) {
                 WriteBytes(s.File("case.rec"), std::string("seed 1\nscene Menu\n") + SettingsClicks + "end 240\n");
                 return "--report --input " + s.File("case.rec");
             },
         .after =
             [](const Scene& s, const cv::test::RunResult& r) {
                 const nlohmann::json report = cv::test::LastLineJson(r.output);
                 EXPECT_EQ(report["settings"]["music"], false) << "the clicks reached the replay's own saves";
                 EXPECT_EQ(report["language"], "en_US");
                 EXPECT_TRUE(fs::is_empty(s.work)) << "nor beside the run";
             }},
        {.what = "a recording cut down to its frame-numbered commands",
         .arrange =
             [](Scene& s) {
                 WriteBytes(s.File("case.rec"), std::string(SettingsClicks) + "on 240 quit\n");
                 return "--scene Menu --input " + s.File("case.rec");
             }},
        {.what = "a scene the game does not have",
         .arrange = [](Scene& s) { return s.Recording("scene Nope\n"); },
         .exitCode = 2,
         .says = "line 4: scene Nope: the game has no scene of that name"},
        {.what = "a screen far too large",
         .arrange = [](Scene& s) { return s.Recording("screen 99999 99999\n"); },
         .exitCode = 2,
         .says = "line 4: screen needs WIDTH HEIGHT"},
        {.what = "a screen above 8K",
         .arrange = [](Scene& s) { return s.Recording("screen 16384 16384\n"); },
         .exitCode = 2,
         .says = "line 4: screen needs WIDTH HEIGHT"},
        {.what = "--autoplay 0",
         .arrange = [](Scene&) { return std::string("--autoplay 0"); },
         .exitCode = 2,
         .says = "--autoplay 0: the number of games counts from 1"},
        {.what = "--shots naming a file",
         .arrange =
             [](Scene& s) {
                 WriteBytes(s.File("file"), "");
                 return s.Recording("") + " --shots " + s.File("file");
             },
         .exitCode = 2,
         .says = "not a folder"},
        {.what = "--record into a pipe nobody reads",
         .arrange =
             [](Scene& s) {
                 ::mkfifo(s.File("pipe").c_str(), 0600);
                 return "--frames 3 --record " + s.File("pipe");
             },
         .exitCode = 1,
         .says = "is not a regular file",
         .savesKept = false},
        {.what = "--record into a folder",
         .arrange = [](Scene& s) { return "--frames 3 --record " + s.shots.string(); },
         .exitCode = 1,
         .says = "is not a regular file",
         .savesKept = false},
        {.what = "--record onto a full device",
         .arrange = [](Scene&) { return std::string("--frames 3 --record /dev/full"); },
         .exitCode = 1,
         .says = "is not a regular file",
         .savesKept = false,
         .needs = "/dev/full"},
        {.what = "--screenshot onto a full device",
         .arrange = [](Scene&) { return std::string("--frames 3 --screenshot /dev/full"); },
         .exitCode = 1,
         .says = "screenshot \"/dev/full\" failed",
         .savesKept = false,
         .needs = "/dev/full"},
        {.what = "--record while the preference file is a pipe",
         .arrange =
             [](Scene& s) {
                 fs::remove(s.player / "prefs.json");
                 ::mkfifo((s.player / "prefs.json").c_str(), 0600);
                 return "--frames 3 --record " + s.File("run.rec");
             },
         .savesKept = false,
         .after =
             [](const Scene& s, const auto&) {
                 EXPECT_NE(ReadBytes(s.File("run.rec")).find("\nprefs {\"format\":1"), std::string::npos);
             }},
        {.what = "--record while the preference file is a folder",
         .arrange =
             [](Scene& s) {
                 fs::remove(s.player / "prefs.json");
                 fs::create_directory(s.player / "prefs.json");
                 return "--frames 3 --record " + s.File("run.rec");
             },
         .savesKept = false,
         .after =
             [](const Scene& s, const auto&) {
                 EXPECT_NE(ReadBytes(s.File("run.rec")).find("\nprefs {\"format\":1"), std::string::npos);
             }},
        {.what = "--record while the preference file is damaged and its backup good",
         .arrange =
             [](Scene& s) {
                 fs::rename(s.player / "prefs.json", s.player / "prefs.json.bak");
                 WriteBytes(s.player / "prefs.json", "{\"format\": 1, \"ints\": ");
                 return "--frames 3 --record " + s.File("run.rec");
             },
         .savesKept = false,
         .after =
             [](const Scene& s, const auto&) {
                 EXPECT_NE(ReadBytes(s.File("run.rec")).find("\"Language\":\"de_DE\""), std::string::npos)
                     << "the saves as the store loaded them";
             }},
    };
    return cases;
}

TEST(UntrustedRecordingTest, NothingAFileOrArgumentHoldsWritesElsewhereHangsOrFailsQuietly) {
    for (const Hostile& c : Cases()) {
        SCOPED_TRACE(c.what);
        if (c.needs && !fs::exists(c.needs)) {
            std::printf("skipped '%s': this machine has no %s\n", c.what, c.needs);
            continue;
        }
        Scene scene;
        const std::string arguments = c.arrange(scene);
        const auto saves = Contents(scene.player);
        // A pipe left unread would hang the run for good: `timeout` turns that into a failure.
        const cv::test::RunResult r = cv::test::RunGame(
            "cd '" + scene.work.string() + "' && env CINDERVAULT_AD_DELAY_MS=0 timeout 60 " + CV_APP_PATH +
                " --headless --prefs " + scene.player.string() + " " + arguments,
            false);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.errors;
        if (!c.says.empty()) {
            EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        }
        if (c.savesKept) {
            EXPECT_EQ(Contents(scene.player), saves) << "the player's saves were touched";
        }
        c.after(scene, r);
    }
}

// A recording made on a full disk says so and ends with exit code 1 (the limit on file sizes stands in
// for the full disk; its signal is ignored, so writes fail instead of ending the process).
TEST(UntrustedRecordingTest, ARecordingThatCannotBeWrittenEndsWithExitCodeOne) {
    Scene scene;
    const cv::test::RunResult r = cv::test::RunGame(
        "sh -c \"trap '' XFSZ; ulimit -f 0; exec " + std::string(CV_APP_PATH) + " --headless --frames 3 --prefs " +
            scene.player.string() + " --record " + scene.File("run.rec") + " 2>&1\"",
        false);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("the recording " + scene.File("run.rec") + " cannot be written"), std::string::npos)
        << r.output;
}

}  // namespace
