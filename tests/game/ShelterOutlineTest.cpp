#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "LiveGame.h"
#include "NamedObject.h"
#include "physics/BoxCollider2D.h"
#include "support/ShippedData.h"

namespace {

using cv::Vec2;

/// The lines the shelter's picture draws, read from the picture itself, in world units: it is drawn
/// 14 x 9 units with its bottom centre on the ground line (y = -9.5). Each edge is the outside of
/// its drawn line, the side the miner meets.
class DrawnShelter {
public:
    DrawnShelter() {
        std::ifstream file(cv::test::SourceData() / "sprites/shelter/shelter.svg");
        std::stringstream text;
        text << file.rdbuf();
        const std::string svg = text.str();
        std::smatch m;
        if (!std::regex_search(svg, m, std::regex(R"re(width="(\d+)" height="(\d+)")re"))) return;
        pixelsPerUnit_ = std::stof(m[1]) / 14.0f;
        height_ = std::stof(m[2]);
        // The first curve is the dome's outside; the first rectangle the shell, the second the room.
        const std::regex curve(R"re(<path d="M([-\d.]+) ([-\d.]+) Q([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) Z"[^>]*stroke-width="([\d.]+)")re");
        if (!std::regex_search(svg, m, curve)) return;
        for (int i = 0; i < 3; ++i) dome_[i] = Point(std::stof(m[1 + 2 * i]), std::stof(m[2 + 2 * i]));
        domeHalfLine_ = std::stof(m[7]) * 0.5f / pixelsPerUnit_;
        const std::regex rect(R"re(<rect x="([\d.]+)" y="([\d.]+)" width="([\d.]+)" height="([\d.]+)"[^>]*stroke-width="([\d.]+)")re");
        auto it = std::sregex_iterator(svg.begin(), svg.end(), rect);
        if (it == std::sregex_iterator()) return;
        const auto line = [this](const std::smatch& r) { return std::stof(r[5]) * 0.5f / pixelsPerUnit_; };
        outerWall_ = Point(std::stof((*it)[1]), 0.0f).x - line(*it);
        if (++it == std::sregex_iterator()) return;
        const std::smatch& room = *it;
        innerWall_ = Point(std::stof(room[1]), 0.0f).x + line(room);
        ceiling_ = Point(0.0f, std::stof(room[2])).y - line(room);
        floor_ = Point(0.0f, std::stof(room[2]) + std::stof(room[4])).y + line(room);
        read_ = true;
    }

    bool Read() const { return read_; }
    /// The wall faces' x on the left side: the shell's outside and the room's inside.
    float OuterWall() const { return outerWall_; }
    float InnerWall() const { return innerWall_; }
    float Ceiling() const { return ceiling_; }
    float Floor() const { return floor_; }

    /// The dome's outside above world x, walked along the curve itself.
    float DomeTop(float x) const {
        float lo = 0.0f, hi = 1.0f;
        for (int i = 0; i < 40; ++i) {
            const float t = (lo + hi) * 0.5f;
            (Bezier(t).x < x ? lo : hi) = t;
        }
        return Bezier(lo).y + domeHalfLine_;
    }

private:
    Vec2 Point(float px, float py) const {
        return {px / pixelsPerUnit_ - 7.0f, -9.5f + (height_ - py) / pixelsPerUnit_};
    }
    Vec2 Bezier(float t) const {
        return dome_[0] * ((1 - t) * (1 - t)) + dome_[1] * (2 * t * (1 - t)) + dome_[2] * (t * t);
    }

    bool read_ = false;
    float pixelsPerUnit_ = 1.0f, height_ = 0.0f;
    Vec2 dome_[3];
    float domeHalfLine_ = 0.0f, outerWall_ = 0.0f, innerWall_ = 0.0f, ceiling_ = 0.0f, floor_ = 0.0f;
};

class ShelterOutlineTest : public cv::test::LiveGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(drawn.Read()) << "the shelter's picture has its dome, shell and room";
        const auto* body = Miner().GetComponent<cv::BoxCollider2D>();
        half = body->Size() * 0.5f;
        cut = body->CornerCut();
    }

    /// Where the miner's centre rests on the dome above x: the highest point of the drawn outline
    /// under its box, whose lower corners are cut at 45 degrees.
    float RestOnDome(float x) const {
        float rest = -1e9f;
        for (int i = -35; i <= 35; ++i) {
            const float u = half.x * static_cast<float>(i) / 35.0f;
            const float corner = std::max(0.0f, std::fabs(u) - (half.x - cut));
            rest = std::max(rest, drawn.DomeTop(x + u) + half.y - corner);
        }
        return rest;
    }

    DrawnShelter drawn;
    Vec2 half;
    float cut = 0.0f;
};

// Set down just above the dome at x and pushed down a moment, the miner stands where the picture
// draws the dome's outside (and slides a little: it has no grip).
class OnTheDomeTest : public ShelterOutlineTest, public ::testing::WithParamInterface<float> {};

TEST_P(OnTheDomeTest, TheMinerStandsOnTheDrawnDome) {
    const float x = GetParam();
    PlaceMiner({x, RestOnDome(x) + 0.25f});
    Hold("Down", 0.1f);
    const Vec2 at = MinerAt();
    EXPECT_NEAR(at.x, x, 0.3f) << "it met the dome where it was set down";
    EXPECT_NEAR(at.y, RestOnDome(at.x), 0.1f) << "at x " << at.x;
}

// Clear of the turret's mount, which stands on the dome's top.
INSTANTIATE_TEST_SUITE_P(Across, OnTheDomeTest, ::testing::Values(-5.8f, -4.5f, -3.0f, 3.0f, 4.5f, 5.8f));

TEST_F(ShelterOutlineTest, PushedDownTheDomeTheMinerSlidesOffItsShoulderToTheGroundByTheWall) {
    PlaceMiner({4.5f, RestOnDome(4.5f) + 0.25f});
    Hold("Down", 4.0f);
    EXPECT_NEAR(MinerAt().x, -drawn.OuterWall() + half.x, 0.1f) << "against the drawn wall's outside";
    EXPECT_NEAR(MinerAt().y, -9.5f + half.y, 0.1f) << "on the ground";
}

/// Inside: from a place in the room, the arrow key held until the miner stops; where it stops.
struct Inside {
    const char* name;
    Vec2 from;
    const char* key;
};
void PrintTo(const Inside& c, std::ostream* os) { *os << c.name; }

class InTheRoomTest : public ShelterOutlineTest, public ::testing::WithParamInterface<Inside> {
protected:
    /// The place the miner should stop at, from the drawn room.
    Vec2 Expected(const Inside& c) const {
        const std::string key = c.key;
        if (key == "Up") return {c.from.x, drawn.Ceiling() - half.y};
        if (key == "Left") return {drawn.InnerWall() + half.x, c.from.y};
        if (key == "Right") return {-drawn.InnerWall() - half.x, c.from.y};
        return {c.from.x, drawn.Floor() + half.y};
    }
};

TEST_P(InTheRoomTest, TheMinerStopsAtTheDrawnRoomsEdge) {
    const Inside& c = GetParam();
    PlaceMiner(c.from);
    Hold(c.key, 2.0f);
    const Vec2 expected = Expected(c);
    EXPECT_NEAR(MinerAt().x, expected.x, 0.1f);
    EXPECT_NEAR(MinerAt().y, expected.y, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, InTheRoomTest,
    ::testing::Values(Inside{"ceiling_left", {-4.0f, -6.0f}, "Up"}, Inside{"ceiling_middle", {0.0f, -6.0f}, "Up"},
                      Inside{"ceiling_by_the_wall", {5.0f, -6.0f}, "Up"},
                      Inside{"left_wall", {0.0f, -6.0f}, "Left"}, Inside{"right_wall", {0.0f, -5.0f}, "Right"},
                      Inside{"floor_left", {-4.0f, -6.0f}, "Down"}, Inside{"floor_right", {4.0f, -7.0f}, "Down"}),
    [](const auto& info) { return std::string(info.param.name); });

// On the floor, the console's controls answer where the console is drawn (x 3.69 to 5.31), not
// beside it.
struct AtTheConsole {
    float x;
    bool controls;
};
void PrintTo(const AtTheConsole& c, std::ostream* os) { *os << "x " << c.x; }

class ConsoleTest : public ShelterOutlineTest, public ::testing::WithParamInterface<AtTheConsole> {};

TEST_P(ConsoleTest, TheControlsShowInFrontOfTheDrawnConsole) {
    PlaceMiner({GetParam().x, drawn.Floor() + half.y + 0.05f});
    Step(5);
    EXPECT_EQ(cv::test::NamedObject(engine, "ImprovementsButton").ActiveSelf(), GetParam().controls);
}

INSTANTIATE_TEST_SUITE_P(Floor, ConsoleTest,
                         ::testing::Values(AtTheConsole{0.0f, false}, AtTheConsole{3.0f, false},
                                           AtTheConsole{3.5f, true}, AtTheConsole{4.5f, true},
                                           AtTheConsole{5.3f, true}));

TEST_F(ShelterOutlineTest, TheFloorsOpeningStillLetsTheMinerDownIntoTheMine) {
    Hold("Down", 2.0f);
    EXPECT_LT(MinerAt().y, -9.5f + half.y + 0.05f) << "past the drawn floor, down to the elevator's blocks or through";
}

}  // namespace
