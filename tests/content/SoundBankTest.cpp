#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <string>

#include "content/SoundBank.h"

namespace cv::content {
namespace {

// Rendering every clip takes a moment, so the suite renders them once, side by side.
class SoundBankTest : public ::testing::Test {
protected:
    using Pcm = std::vector<std::int16_t>;

    // Each clip is rendered twice, in separate jobs, so determinism is checked across threads too.
    static void SetUpTestSuite() {
        auto renderJob = [](std::string_view name) {
            return std::async(std::launch::async, [name] { return SoundBank::renderPcm(name); });
        };
        std::map<std::string, std::pair<std::future<Pcm>, std::future<Pcm>>> jobs;
        for (const ClipInfo& clip : SoundBank::clips())
            jobs[std::string(clip.name)] = {renderJob(clip.name), renderJob(clip.name)};
        for (auto& [name, job] : jobs) {
            first()[name] = job.first.get();
            second()[name] = job.second.get();
        }
    }

    static std::map<std::string, Pcm>& first() {
        static std::map<std::string, Pcm> clips;
        return clips;
    }

    static std::map<std::string, Pcm>& second() {
        static std::map<std::string, Pcm> clips;
        return clips;
    }

    static const Pcm& pcm(std::string_view name) { return first().at(std::string(name)); }

    static double seconds(const Pcm& pcm) { return static_cast<double>(pcm.size()) / SampleRate; }

    static double rmsDbfs(const Pcm& pcm) {
        double sum = 0.0;
        for (std::int16_t s : pcm) sum += static_cast<double>(s) * s;
        return 20.0 * std::log10(std::sqrt(sum / static_cast<double>(pcm.size())) / 32768.0 + 1e-12);
    }

    static int peak(const Pcm& pcm) {
        int highest = 0;
        for (std::int16_t s : pcm) highest = std::max(highest, std::abs(static_cast<int>(s)));
        return highest;
    }
};

TEST_F(SoundBankTest, OffersEveryClipTheGameLoadsByName) {
    const char* expected[] = {"drill_hit",    "block_break",    "debris",     "resource_pickup", "resource_convert",
                              "jetpack_loop", "gun_shot",       "gun_empty",  "reload",          "bullet_hit",
                              "enemy_hit",    "enemy_death",    "boss_roar",  "explosion",       "fireball",
                              "shelter_hit",  "shelter_repair", "alarm",      "wave_cleared",    "game_over",
                              "button_click", "toggle",         "purchase",   "purchase_denied", "upgrade_unlocked",
                              "pause",        "joke_mode",      "music_menu", "music_game_1",    "music_game_2",
                              "music_attack"};
    for (const char* name : expected) EXPECT_TRUE(SoundBank::find(name).has_value()) << name;
    EXPECT_EQ(SoundBank::clips().size(), std::size(expected));
    EXPECT_THROW(SoundBank::render("no_such_sound"), std::out_of_range);
}

TEST_F(SoundBankTest, RendersTheSameBytesEveryTime) {
    for (const ClipInfo& clip : SoundBank::clips()) {
        EXPECT_EQ(second().at(std::string(clip.name)), pcm(clip.name)) << clip.name;
    }
}

TEST_F(SoundBankTest, EveryClipIsAudibleAndPeaksBelowMinusOneDbfs) {
    const int ceiling = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20.0));
    for (const ClipInfo& clip : SoundBank::clips()) {
        const auto& samples = pcm(clip.name);
        ASSERT_FALSE(samples.empty()) << clip.name;
        EXPECT_GT(rmsDbfs(samples), -45.0) << clip.name;
        EXPECT_LT(peak(samples), ceiling) << clip.name;
    }
}

TEST_F(SoundBankTest, LengthsSuitTheirUse) {
    for (const ClipInfo& clip : SoundBank::clips()) {
        const double length = seconds(pcm(clip.name));
        if (clip.kind == ClipKind::Music) {
            EXPECT_GE(length, 60.0) << clip.name;
            EXPECT_LE(length, 150.0) << clip.name;
        } else {
            EXPECT_GT(length, 0.02) << clip.name;
            EXPECT_LT(length, 3.0) << clip.name;
        }
    }
}

TEST_F(SoundBankTest, LoopsJoinEndToStartWithoutAClick) {
    // Across the seam the wave must move no more than it does anywhere in the 5 ms on either side;
    // a loop cut mid-sound jumps far beyond its neighbourhood.
    const std::size_t window = SampleRate / 200;
    for (const ClipInfo& clip : SoundBank::clips()) {
        if (!clip.loops) continue;
        const auto& s = pcm(clip.name);
        ASSERT_GT(s.size(), 2 * window) << clip.name;
        int largestNearby = 0;
        for (std::size_t i = 0; i + 1 < window; ++i) {
            largestNearby = std::max(
                {largestNearby, std::abs(s[i + 1] - s[i]), std::abs(s[s.size() - 1 - i] - s[s.size() - 2 - i])});
        }
        EXPECT_LE(std::abs(s.front() - s.back()), largestNearby) << clip.name;
    }
}

TEST_F(SoundBankTest, OneShotEffectsStartAndEndInSilence) {
    for (const ClipInfo& clip : SoundBank::clips()) {
        if (clip.loops) continue;
        const auto& samples = pcm(clip.name);
        EXPECT_EQ(samples.front(), 0) << clip.name;
        EXPECT_EQ(samples.back(), 0) << clip.name;
    }
}

}  // namespace
}  // namespace cv::content
