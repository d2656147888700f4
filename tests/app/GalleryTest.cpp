/*
 * Runs the executable once on the Gallery scene and judges the screenshot it writes. The suite's
 * set-up starts the process, keeps its status and loads the PNG into a static surface that both
 * tests read. One test checks the run and the size, the other samples pixels and holds the shares
 * of dark, bright and warm ones to loose limits.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "support/TempFolder.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The gallery's screenshot after two seconds of simulated play, read back as 32-bit RGBA.
class GalleryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cv::test::TempFolder folder;
        const std::filesystem::path file = folder.Path() / "gallery.png";
        const std::string command = std::string(CV_APP_PATH) + " --headless --scene Gallery --frames 120 --seed 3" +
                                    " --prefs " + folder.Path().string() + " --screenshot " + file.string() +
                                    " >/dev/null 2>&1";
        // std::system returns the shell's wait status, not the plain exit code, so the only value
        // worth comparing with is 0, a normal and successful end.
        exitCode_ = std::system(command.c_str());
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            // RGBA32 means the bytes R, G, B, A in that order on any machine, which At relies on
            // when it reads p[0] to p[2].
            picture_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    static void TearDownTestSuite() {
        SDL_FreeSurface(picture_);
        picture_ = nullptr;
    }

    struct Rgb {
        int r, g, b;
        int Luma() const { return (r * 3 + g * 6 + b) / 10; }
    };
    static Rgb At(int x, int y) {
        // Rows are stepped by pitch, which is in bytes, since a surface may pad its rows beyond w
        // * 4.
        const auto* row = static_cast<const uint8_t*>(picture_->pixels) + y * picture_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

    static inline int exitCode_ = -1;
    static inline SDL_Surface* picture_ = nullptr;
};

TEST_F(GalleryTest, RunsAndWritesAScreenshotOfTheHeadlessSize) {
    ASSERT_EQ(exitCode_, 0);
    ASSERT_NE(picture_, nullptr) << "no readable PNG was written";
    EXPECT_EQ(picture_->w, 1280);
    EXPECT_EQ(picture_->h, 720);
}

TEST_F(GalleryTest, ShowsADarkLitPictureWithManyColours) {
    ASSERT_NE(picture_, nullptr);
    std::set<int> colours;  // 5 bits a channel: tiny gradients do not count, art does
    int dark = 0, bright = 0, warm = 0, samples = 0;
    for (int y = 0; y < picture_->h; y += 3) {
        for (int x = 0; x < picture_->w; x += 3) {
            const Rgb c = At(x, y);
            colours.insert(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3));
            dark += c.Luma() < 40;
            bright += c.Luma() > 200;
            warm += c.r > c.b + 30;
            ++samples;
        }
    }
    EXPECT_GT(colours.size(), 400u) << "a flat or nearly flat picture";
    // The limits are shares written as products: 1280 by 720 in steps of 3 gives 427 * 240 =
    // 102480 samples, so more than 5124 must be dark, 512 bright and 12810 warm.
    EXPECT_GT(dark * 20, samples) << "the ambient darkness should cover part of the cave";
    EXPECT_GT(bright * 200, samples) << "lights, embers and text should shine";
    EXPECT_GT(warm * 8, samples) << "ember light should warm the picture";
}

}  // namespace
