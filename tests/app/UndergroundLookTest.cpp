#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "game/HeadlessShots.h"
#include "support/TempFolder.h"

namespace {

// The first launch's tip, then straight down the shaft to about row 30, a short side tunnel to the
// left, then back along it and on to the right.
constexpr const char* DigScript = R"(at 0.2 click QuickTipOKButton
at 0.5 joystick 0 -1
at 21.5 joystick -1 0
at 25 joystick 1 0
at 33 joystick 0 1
at 33.6 joystick 0 0
at 34.5 screenshot SHOT
at 34.6 quit
)";

/// Luminance 0..255 of a pixel.
float Luma(const cv::test::Rgb& p) { return 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b; }

struct Frame {
    float meanLuma = 0.0f;
    float nearBlackShare = 0.0f;  // of pixels darker than NearBlack
    std::array<float, 3> meanRgb{};
};

constexpr float NearBlack = 26.0f;  // a tenth of full brightness

Frame Measure(const std::filesystem::path& png) {
    const std::vector<cv::test::Rgb> pixels = cv::test::ReadPixels(png);
    Frame f;
    if (pixels.empty()) return f;
    for (const cv::test::Rgb& p : pixels) {
        const float l = Luma(p);
        f.meanLuma += l;
        f.nearBlackShare += l < NearBlack ? 1.0f : 0.0f;
        f.meanRgb[0] += p.r;
        f.meanRgb[1] += p.g;
        f.meanRgb[2] += p.b;
    }
    const float n = static_cast<float>(pixels.size());
    f.meanLuma /= n;
    f.nearBlackShare /= n;
    for (float& c : f.meanRgb) c /= n;
    return f;
}

Frame DigOnPlanet(int planet) {
    cv::test::TempFolder folder;
    const std::filesystem::path script = folder.Path() / "dig.txt";
    const std::filesystem::path shot = folder.Path() / ("planet" + std::to_string(planet) + "_row30.png");
    std::string text = DigScript;
    text.replace(text.find("SHOT"), 4, shot.filename().string());
    std::ofstream(script) << text;
    const cv::test::RunResult r =
        cv::test::RunGame("--headless --scene Game --seed 1 --planet " + std::to_string(planet) + " --report --input " +
                          script.string() + " --prefs " + folder.Path().string() + " --shots " + folder.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    if (r.exitCode == 0) {
        EXPECT_LT(cv::test::LastLineJson(r.output)["player"]["y"].get<double>(), -35.0) << "row 30 reached";
    }
    if (const char* keep = std::getenv("CV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    return Measure(shot);
}

TEST(UndergroundLookTest, AtRowThirtyTheMineReadsOutsideTheLampAndEveryPlanetLooksItsOwn) {
    std::array<Frame, 4> frames;
    for (int planet = 0; planet < 4; ++planet) {
        SCOPED_TRACE(planet);
        frames[planet] = DigOnPlanet(planet);
        // The lamp lights a few blocks; the exposed shell, the dug tunnels and the earth in the gloom
        // around them must still read, not fall to black.
        EXPECT_GT(frames[planet].meanLuma, 40.0f);
        EXPECT_LT(frames[planet].nearBlackShare, 0.4f) << "of the frame is near-black";
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            float apart = 0.0f;
            for (int c = 0; c < 3; ++c) apart = std::max(apart, std::abs(frames[a].meanRgb[c] - frames[b].meanRgb[c]));
            EXPECT_GT(apart, 8.0f) << "planets " << a << " and " << b << " share a palette at depth";
        }
}

}  // namespace
