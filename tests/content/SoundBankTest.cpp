/*
 * Checks the game's complete set of generated sounds: the names on offer, repeatable rendering,
 * loudness, length and clean edges. The tests go through SoundBank::clips() and read samples by
 * name from a map that is rendered on first use and then shared, so they must not change it. Only
 * the repeatability test renders a second time, to have something independent to compare with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <string>

#include "content/SoundBank.h"

namespace cv::content {
namespace {

// Rendering every clip takes a moment: each test process renders them once, side by side, on first use.
class SoundBankTest : public ::testing::Test {
protected:
    using Pcm = std::vector<std::int16_t>;
    using Clips = std::map<std::string, Pcm, std::less<>>;

    static Clips renderAll() {
        std::map<std::string, std::future<Pcm>, std::less<>> jobs;
        // All jobs are started before the first result is awaited; waiting inside this loop would
        // render the clips one after another.
        for (const ClipInfo& clip : SoundBank::clips()) {
            // The name is captured by value, because the job may outlive this pass of the loop.
            jobs[std::string(clip.name)] =
                std::async(std::launch::async, [name = clip.name] { return SoundBank::renderPcm(name); });
        }
        Clips clips;
        // Waits for the job, and throws here whatever the rendering threw.
        for (auto& [name, job] : jobs) clips[name] = job.get();
        return clips;
    }

    static const Clips& rendered() {
        static const Clips clips = renderAll();
        return clips;
    }

    // The lookup is not checked, so the name must be one that SoundBank::clips() lists.
    static const Pcm& pcm(std::string_view name) { return rendered().find(name)->second; }

    static double seconds(const Pcm& pcm) { return static_cast<double>(pcm.size()) / SampleRate; }

    static double rmsDbfs(const Pcm& pcm) {
        double sum = 0.0;
        for (std::int16_t s : pcm) sum += static_cast<double>(s) * s;
        // The tiny addend keeps the logarithm finite: pure silence gives -240 dB. An empty clip
        // would divide by zero, so callers rule that out first.
        return 20.0 * std::log10(std::sqrt(sum / static_cast<double>(pcm.size())) / 32768.0 + 1e-12);
    }

    static int peak(const Pcm& pcm) {
        int highest = 0;
        // Widened to int, as the magnitude of -32768 does not fit in 16 bits.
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
    // Together with the lookups above, the equal count shows that no clip is missing from this
    // list, so a new clip has to be added here too.
    EXPECT_EQ(SoundBank::clips().size(), std::size(expected));
    EXPECT_THROW(SoundBank::render("no_such_sound"), std::out_of_range);
}

TEST_F(SoundBankTest, RendersTheSameBytesEveryTime) {
    // The second rendering runs on other threads in another order, which must not matter either.
    const Clips again = renderAll();
    for (const ClipInfo& clip : SoundBank::clips()) {
        EXPECT_EQ(again.find(clip.name)->second, pcm(clip.name)) << clip.name;
    }
}

TEST_F(SoundBankTest, EveryClipIsAudiblePeaksBelowMinusOneDbfsAndSuitsItsUseInLength) {
    // -1 dB is a factor of about 0.891, which puts the ceiling at 29203.
    const int ceiling = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20.0));
    for (const ClipInfo& clip : SoundBank::clips()) {
        const auto& samples = pcm(clip.name);
        ASSERT_FALSE(samples.empty()) << clip.name;
        EXPECT_GT(rmsDbfs(samples), -45.0) << clip.name;
        EXPECT_LT(peak(samples), ceiling) << clip.name;
        const double length = seconds(samples);
        if (clip.kind == ClipKind::Music) {
            EXPECT_GE(length, 60.0) << clip.name;
            EXPECT_LE(length, 150.0) << clip.name;
        } else {
            EXPECT_GT(length, 0.02) << clip.name;
            EXPECT_LT(length, 3.0) << clip.name;
        }
    }
}

TEST_F(SoundBankTest, NoClipClicksAtItsEdges) {
    // A loop's seam must move the wave no more than it moves anywhere in the 5 ms on either side (a
    // loop cut mid-sound jumps far beyond its neighbourhood); a one-shot starts and ends on silence.
    const std::size_t window = SampleRate / 200;
    for (const ClipInfo& clip : SoundBank::clips()) {
        const auto& s = pcm(clip.name);
        if (!clip.loops) {
            EXPECT_EQ(s.front(), 0) << clip.name;
            EXPECT_EQ(s.back(), 0) << clip.name;
            continue;
        }
        // Keeps the two windows from overlapping and the indexes counted back from the end from
        // running below zero.
        ASSERT_GT(s.size(), 2 * window) << clip.name;
        int largestNearby = 0;
        // Measures steps between neighbours inside each window, from the front and from the back.
        // The step across the seam is left out, since it is the one being judged.
        for (std::size_t i = 0; i + 1 < window; ++i) {
            largestNearby = std::max(
                {largestNearby, std::abs(s[i + 1] - s[i]), std::abs(s[s.size() - 1 - i] - s[s.size() - 2 - i])});
        }
        // When the loop repeats, the first sample follows directly on the last, so their
        // difference is the step heard at the seam.
        EXPECT_LE(std::abs(s.front() - s.back()), largestNearby) << clip.name;
    }
}

}  // namespace
}  // namespace cv::content
