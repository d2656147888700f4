/*
 * Builds a still showcase of the engine's drawing, physics and interface features: a cave lit by
 * lamps and creatures, a miner towing ore on springs, and a canvas of sample controls. Constants
 * grouped by subject hold the positions, colours and sizes, and small builders turn them into
 * scene objects with components. BuildGalleryScene runs the builders in turn inside one build
 * scope. They share nothing but the engine, apart from the ore chain, whose tow point is read from
 * the miner and so needs the miner first. After that the motion comes from the components
 * themselves, as no code here runs per frame.
 */
#include "GalleryScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "physics/SpringJoint2D.h"
#include "render/Animator.h"
#include "render/Camera.h"
#include "render/Light2D.h"
#include "render/LineRenderer.h"
#include "render/ParticleSystem.h"
#include "render/PostProcessing.h"
#include "render/SpriteRenderer.h"
#include "render/TrailRenderer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Joystick.h"
#include "ui/Outline.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace scenes {

namespace {

using cv::Color;
using cv::SceneObject;
using cv::Vec2;

// --- the view --------------------------------------------------------------------------------------
namespace view {
constexpr float Size = 6.0f;  // half height in world units
constexpr Color Background = Color::Hex(0x07060a);
constexpr Color Ambient = Color::Hex(0x15131c);  // the cave's darkness where no light reaches
constexpr float Vignette = 0.55f;
constexpr float Bloom = 0.15f;
constexpr Color Tint = Color::Hex(0xffd9b0);
constexpr float TintStrength = 0.15f;
constexpr Color Lift = Color::Hex(0x0c0604);
}  // namespace view

// --- the cave ----------------------------------------------------------------------------------------
// One character per block, top row first; the centre of the top-left cell sits at MapOrigin.
// B bedrock, s soil, t stone, b basalt, g/r/p stone with a gold, raspberyl or sapphire vein,
// G/R/P geodes, 1-3 stone cracked that far, '.' the dug-out cave.
namespace cave {
// With cells of 1 unit, 22 columns run from centre x -10.5 to 10.5 and 12 rows from y 5.5 down to
// -5.5, which centres the map on the camera at the origin. Adding a row or column means moving
// this too.
constexpr Vec2 MapOrigin{-10.5f, 5.5f};
// The row index grows downwards while world y grows upwards. Row 7 is the cave's floor: its centre
// is at y 5.5 - 7 = -1.5, so its top edge lies at y -1, where the walkers' feet and the fountain
// are placed. Redrawing that row means moving them as well.
constexpr std::array<const char*, 12> Map{
    "BBBBBBBBBBBBBBBBBBBBBB",
    "Bbbbbbtbg....tbbbbbbbB",
    "Bbbbt.........bbtbbgbB",
    "Bbt...........tbRbbbbB",
    "Bt............2tbpbbbB",
    "Bb............gbbbbbbB",
    "Bt...........rbbbtbbbB",
    "Bbbstsgttsstbbbbbbbbbb",
    "BtssbsttpssbttbbbbrbbB",
    "BbtttGsbttbtrtbbbbbbbB",
    "BbbbttbbbbPtbbbbbbbbbB",
    "BBBBBBBBBBBBBBBBBBBBBB",
};
constexpr const char* CaveFloor = "sprites/planets/sayen/background_tile.svg";
constexpr int BlockOrder = 0;
// Far below the other sorting orders, so the cave's back wall stays behind smoke (5), cable (8),
// enemies (10), ore (16) and the miner's parts (18 to 20).
constexpr int FloorOrder = -10;
}  // namespace cave

// Maps a map character to its picture. Null means open cave, and a character without a case gives
// null as well, so a mistyped letter in the map shows up as a hole rather than as an error.
const char* BlockPicture(char kind) {
    switch (kind) {
        case 'B': return "sprites/blocks/bedrock.svg";
        case 's': return "sprites/blocks/soil.svg";
        case 't': return "sprites/blocks/stone.svg";
        case 'b': return "sprites/blocks/basalt.svg";
        case 'g': return "sprites/blocks/stone_gold.svg";
        case 'r': return "sprites/blocks/stone_raspberyl.svg";
        case 'p': return "sprites/blocks/stone_sapphire.svg";
        case 'G': return "sprites/blocks/geode_gold.svg";
        case 'R': return "sprites/blocks/geode_raspberyl.svg";
        case 'P': return "sprites/blocks/geode_sapphire.svg";
        case '1': return "sprites/blocks/stone_cracked_1.svg";
        case '2': return "sprites/blocks/stone_cracked_2.svg";
        case '3': return "sprites/blocks/stone_cracked_3.svg";
        default: return nullptr;
    }
}

// --- the miner at work -------------------------------------------------------------------------------
namespace miner {
constexpr Vec2 Position{0.85f, 1.5f};
constexpr const char* Picture = "sprites/miner/miner_fly.svg";
constexpr const char* Drill = "sprites/miner/drill_2.svg";
// Offsets here are local to the miner. The drill's picture starts at the grip and is 1 unit long,
// so it spans x 0.3 to 1.3, and the tip at 1.25 lies just inside its far end. Change grip, size
// and tip together.
constexpr Vec2 DrillGrip{0.3f, -0.1f};
constexpr Vec2 DrillSize{1.0f, 0.5f};
constexpr Vec2 DrillTip{1.25f, -0.1f};  // where the bit meets the rock, from the miner
constexpr Color HeadLamp = Color::Hex(0xffe8b0);
constexpr float HeadLampRadius = 4.0f;
constexpr Color TipLight = Color::Hex(0xffc15a);
constexpr Vec2 Nozzle{-0.2f, -0.45f};
}  // namespace miner

// --- ore on its tow springs, each hanging from the one before ---------------------------------------
namespace ore {
// The start of one towed piece. Positions are absolute, not relative to the miner, so moving the
// miner without moving these stretches the first spring at the start.
struct Piece {
    const char* picture;
    Vec2 start;     // world position at the start; the springs swing them from there
    Vec2 velocity;  // world units per second at the start
};
// Listed from the miner outwards, since each piece is tied to the one before it. Neighbours start
// about one link apart: from the tow point (0.55, 1.2) to the gold is (0.85, 0.3), a length of
// 0.90. The alternating up and down velocities set the chain swaying instead of a violent snap to
// length.
constexpr std::array<Piece, 3> Chain{
    Piece{"sprites/resources/gold.svg", {-0.3f, 0.9f}, {0.0f, 0.6f}},
    Piece{"sprites/resources/raspberyl.svg", {-1.15f, 0.55f}, {0.0f, -0.8f}},
    Piece{"sprites/resources/sapphire.svg", {-2.0f, 0.85f}, {0.0f, 0.8f}},
};
constexpr float Size = 0.5f;
constexpr float Mass = 0.5f;
constexpr float GravityScale = 0.0f;  // towed ore floats behind the jetpack
constexpr float LinkLength = 0.9f;
constexpr float SpringHertz = 2.0f;
// Well below 1, the critical value, so a stretched link overshoots and bounces before it settles.
constexpr float SpringDamping = 0.15f;
}  // namespace ore

// --- enemies: each cycles its frames through an animator --------------------------------------------
namespace enemies {
// One creature on show. kind and state are joined into the picture names, so both must match the
// files: "cinder_hound" and "walk" give sprites/enemies/cinder_hound_walk_1.svg and _2.svg.
struct Enemy {
    const char* kind;   // file stem under sprites/enemies
    const char* state;  // "walk" or "fly"
    Vec2 position;
    bool facesLeft;
    Color glow;  // the creature's own fire lights its surroundings
};
// The two walkers stand at y 0: their pictures are 2 units tall, so the lower edge is at -1, the
// top of the cave floor. The flyers can hang anywhere in the open part.
constexpr std::array<Enemy, 4> Cast{
    Enemy{"cinder_hound", "walk", {-5.4f, 0.0f}, false, Color::Hex(0xff5a2a)},
    Enemy{"ash_crawler", "walk", {-2.6f, 0.0f}, true, Color::Hex(0xff8a3a)},
    Enemy{"ember_bat", "fly", {-4.2f, 2.4f}, false, Color::Hex(0xffa04a)},
    Enemy{"wisp_drone", "fly", {-7.4f, 2.2f}, false, Color::Hex(0x5aa8ff)},
};
constexpr Vec2 Size{2.0f, 2.0f};
constexpr float FramesPerSecond = 6.0f;
constexpr float GlowRadius = 2.6f;
constexpr float GlowIntensity = 0.55f;
}  // namespace enemies

// --- the ember fountain and its orbiting spark ------------------------------------------------------
namespace fountain {
constexpr Vec2 Position{-8.3f, -1.0f};
constexpr Color Glow = Color::Hex(0xff7a2a);
constexpr float GlowRadius = 3.4f;
constexpr Vec2 OrbitCentre{-8.3f, 1.0f};
constexpr float OrbitRadius = 1.2f;
// One lap is 2 * pi * 1.2 = 7.5 units, so the spark needs about 1.7 s for it. Speed, radius and
// the trail's lifetime together decide how much of the ring is drawn.
constexpr float OrbitSpeed = 4.5f;  // world units per second
constexpr Color SparkColor = Color::Hex(0xffd27a);
}  // namespace fountain

// --- string lights along the ceiling ---------------------------------------------------------------
namespace lamps {
constexpr Vec2 From{-6.6f, 4.0f};
constexpr Vec2 To{1.6f, 4.0f};
// How far the cable's middle hangs below the straight line between its ends: with both ends at y
// 4.0, the lowest point is at y 3.3.
constexpr float Sag = 0.7f;
constexpr int CableSegments = 24;
constexpr std::array<float, 4> Bulbs{0.18f, 0.42f, 0.64f, 0.86f};  // along the cable, 0..1
constexpr Color Cable = Color::Hex(0x1c1612);
constexpr float CableWidth = 0.05f;
constexpr Color Bulb = Color::Hex(0xffb85a);
constexpr float BulbRadius = 1.7f;
}  // namespace lamps

// --- the user interface (reference pixels, 1920x1080) -----------------------------------------------
namespace ui {
constexpr Color Ink = Color::Hex(0xfff4dc);
constexpr Color Ember = Color::Hex(0xffc94a);
constexpr Color Muted = Color::Hex(0xb7a48c);
constexpr float Border = 48.0f;  // nine-slice border of panels and buttons
constexpr float CaptionSize = 19.0f;

constexpr Vec2 LogoAt{40.0f, -26.0f};  // from the upper-left corner
constexpr Vec2 LogoSize{520.0f, 130.0f};
constexpr Vec2 SubtitleAt{52.0f, -160.0f};
constexpr const char* Subtitle = "Engine gallery";
constexpr float SubtitleSize = 38.0f;
constexpr Color SubtitleOutline = Color::Hex(0x2a0800);

// The board, the controls and the joystick share the reference width without touching: the
// joystick covers x 50 to 350, the controls 380 to 1260 and the board 1290 to 1890. Widening one
// of them needs room taken from a neighbour.
constexpr Vec2 BoardAt{-30.0f, 0.0f};  // from the right edge's middle
constexpr Vec2 BoardSize{600.0f, 1020.0f};
constexpr float BoardPadding = 40.0f;
constexpr float BoardTitleSize = 34.0f;
constexpr float RowTop = 92.0f;       // from the board's top to the first row
// Nine rows fit: 92 + 9 * 101 = 1001, within the board's height of 1020. A tenth would end at
// 1102, below the panel, because nothing scrolls or shrinks the rows.
constexpr float RowHeight = 101.0f;
constexpr float LabelSize = 20.0f;
constexpr float LineSize = 23.0f;

constexpr Vec2 ControlsAt{380.0f, 20.0f};  // lower-left corner, from the lower-left corner
constexpr Vec2 ControlsSize{880.0f, 360.0f};
// Centres inside the controls panel (from its lower-left corner) and sizes.
constexpr float UpperRow = 262.0f;
constexpr float LowerRow = 118.0f;
// Caption uses this as the height of its box's middle. The box is 26.6 high, so it reaches up to
// about 199, clear of the buttons, whose lower edge is at 262 - 37 = 225.
constexpr float UpperCaptions = 186.0f;  // baselines of the captions under each row
constexpr float LowerCaptions = 44.0f;
constexpr Vec2 PlayAt{150.0f, UpperRow};
constexpr Vec2 LockedAt{400.0f, UpperRow};
constexpr Vec2 ButtonSize{220.0f, 74.0f};
constexpr float ButtonTextSize = 30.0f;
constexpr Vec2 ToggleAt{600.0f, UpperRow};
constexpr Vec2 ToggleSize{120.0f, 60.0f};
constexpr Vec2 RadialAt{760.0f, UpperRow + 6.0f};
constexpr Vec2 RadialSize{108.0f, 108.0f};
constexpr Vec2 RadialIcon{84.0f, 84.0f};
constexpr Vec2 RadialShadeSize{96.0f, 96.0f};
constexpr float RadialAmount = 0.68f;
constexpr Color RadialShade = Color::Hex(0x0a0608, 0.62f);
constexpr Vec2 SliderAt{180.0f, LowerRow};
constexpr Vec2 SliderSize{290.0f, 30.0f};
constexpr Vec2 KnobSize{52.0f, 52.0f};
constexpr float SliderValue = 0.65f;
constexpr Color SliderFill = Color::Hex(0xff9a3a);
constexpr Vec2 BarAt{490.0f, LowerRow};
constexpr Vec2 BarSize{320.0f, 40.0f};
// A fraction because it serves as an anchor: 12 / 512 of the 320 wide bar is 7.5 pixels, equal to
// the 0.1875 * 40 = 7.5 that BuildBar leaves above and below.
constexpr float BarInset = 12.0f / 512.0f;  // of the frame picture's width: the fill sits inside it
constexpr float BarAmount = 0.72f;
constexpr Vec2 GroupAt{760.0f, LowerRow + 6.0f};
constexpr Vec2 GroupSize{120.0f, 104.0f};
constexpr float GroupAlpha = 0.5f;

constexpr Vec2 JoystickAt{200.0f, 200.0f};  // centre, from the lower-left corner
constexpr Vec2 JoystickSize{300.0f, 300.0f};
constexpr Vec2 HandleSize{135.0f, 135.0f};
}  // namespace ui

// --- world helpers -----------------------------------------------------------------------------------
SceneObject& Place(cv::Engine& engine, const std::string& name, Vec2 position, SceneObject* parent = nullptr) {
    // Sets the local position, so with a parent the point is an offset from it, as for the drill
    // or the jetpack, and without one it is a world position.
    SceneObject& o = engine.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(position);
    return o;
}

// Adds a renderer on each call. The callers use it once per object and put further pictures on
// child objects, which then have their own place and order.
cv::SpriteRenderer& Sprite(SceneObject& o, const std::string& picture, Vec2 size, int order) {
    auto& sprite = o.AddComponent<cv::SpriteRenderer>(picture, size);
    sprite.SetSortingOrder(order);
    return sprite;
}

/// A small white glow picture tinted and added to the picture (the lamp itself), with a light that
/// cuts the darkness around it.
void Glow(SceneObject& o, Color color, float radius, float intensity = 1.0f) {
    // The visible halo is a quarter as wide as the light's radius: a bulb of radius 1.7 gets a
    // picture of 0.425 units. Order 30 puts it over everything else drawn in the world. The object
    // needs no sprite of its own beforehand, as this adds one.
    auto& halo = Sprite(o, "sprites/effects/glow.svg", {radius * 0.25f, radius * 0.25f}, 30);
    halo.SetColor(color);
    // Added to what lies behind, the halo can brighten the picture but never darken it, so its
    // soft edge leaves no dark rim.
    halo.SetBlend(cv::BlendMode::Additive);
    o.AddComponent<cv::Light2D>(color, intensity, radius);
}

void BuildView(cv::Engine& engine) {
    SceneObject& o = Place(engine, "Camera", {0.0f, 0.0f});
    auto& camera = o.AddComponent<cv::Camera>();
    camera.SetOrthographicSize(view::Size);
    camera.SetBackground(view::Background);
    // The low ambient is what makes the lights matter: parts of the cave out of reach of a Light2D
    // are left with this colour.
    camera.SetAmbient(view::Ambient);
    auto& post = o.AddComponent<cv::PostProcessing>();
    post.SetVignette(view::Vignette);
    post.SetBloom(view::Bloom);
    post.SetTint(view::Tint);
    post.SetTintStrength(view::TintStrength);
    post.SetLift(view::Lift);
}

void BuildCave(cv::Engine& engine) {
    SceneObject& root = engine.CreateObject("Cave");
    for (std::size_t row = 0; row < cave::Map.size(); ++row) {
        // A view over the literal gives the row its length, so the inner loop follows the text and
        // a shorter row just leaves cells out at its right end.
        const std::string_view line = cave::Map[row];
        for (std::size_t column = 0; column < line.size(); ++column) {
            // Rows are subtracted because the map is written from the top down. The '2' in row 4,
            // column 14 lands at (-10.5 + 14, 5.5 - 4) = (3.5, 1.5).
            const Vec2 at = cave::MapOrigin + Vec2{static_cast<float>(column), -static_cast<float>(row)};
            SceneObject& cell = Place(engine, "Cell", at, &root);
            // Each cell gets one picture, a block or the cave's back wall, never both. The cells
            // are pictures without colliders, so nothing in the scene can rest on them or bump
            // into them.
            if (const char* block = BlockPicture(line[column]))
                Sprite(cell, block, {1.0f, 1.0f}, cave::BlockOrder);
            else
                Sprite(cell, cave::CaveFloor, {1.0f, 1.0f}, cave::FloorOrder);
        }
    }
}

cv::ParticleSettings JetFlame() {
    cv::ParticleSettings s;
    s.emissionRate = 45.0f;
    s.startLifetime = {0.2f, 0.35f};
    s.startSpeed = {2.0f, 3.0f};
    s.startSize = {0.14f, 0.24f};
    // Straight down is -90, so the flame leans 10 degrees to the left, trailing a miner who faces
    // right.
    s.directionDegrees = -100.0f;
    s.spreadDegrees = 25.0f;
    s.startColor = Color::Hex(0xffc04a);
    s.endColor = Color::Hex(0xd2381a, 0.0f);
    s.endSizeFactor = 0.3f;
    s.picture = "sprites/effects/jet_flame.svg";
    return s;
}

cv::ParticleSettings DrillSparks() {
    cv::ParticleSettings s;
    s.emissionRate = 70.0f;
    s.startLifetime = {0.2f, 0.45f};
    s.startSpeed = {1.5f, 3.5f};
    s.startSize = {0.08f, 0.16f};
    // Points back to the left and a little up, away from the drill's tip, with a wide spread. The
    // gravity below then bends the sparks down into arcs.
    s.directionDegrees = 160.0f;
    s.spreadDegrees = 110.0f;
    s.gravity = {0.0f, -7.0f};
    s.startColor = Color::Hex(0xffe08a);
    s.endColor = Color::Hex(0xff6a1a, 0.0f);
    s.picture = "sprites/effects/particle_spark.svg";
    return s;
}

cv::ParticleSettings EmberFountain() {
    cv::ParticleSettings s;
    s.emissionRate = 90.0f;
    // Room to spare: 90 a second living at most 1.8 s makes about 162 alive at once. Raising the
    // rate or the lifetime past 400 together would run into this limit.
    s.maxParticles = 400;
    s.startLifetime = {1.0f, 1.8f};
    s.startSpeed = {4.0f, 6.5f};
    s.startSize = {0.1f, 0.24f};
    s.directionDegrees = 90.0f;
    s.spreadDegrees = 28.0f;
    // Sets the plume's height with the start speed: a particle shot straight up rises v * v / 12,
    // which is 1.3 units at speed 4 and 3.5 at 6.5. From the floor at y -1 the peaks lie between
    // about 0.3 and 2.5, around the spark's orbit centre at y 1.
    s.gravity = {0.0f, -6.0f};
    s.emitRadius = 0.15f;
    s.startColor = Color::Hex(0xffd070);
    s.endColor = Color::Hex(0xc0240a, 0.0f);
    s.endSizeFactor = 0.4f;
    return s;
}

cv::ParticleSettings Smoke() {
    cv::ParticleSettings s;
    s.emissionRate = 6.0f;
    s.startLifetime = {2.0f, 3.0f};
    s.startSpeed = {0.4f, 0.8f};
    s.startSize = {0.6f, 1.0f};
    s.directionDegrees = 90.0f;
    s.spreadDegrees = 40.0f;
    s.startColor = Color::Hex(0x5a4a44, 0.35f);
    s.endColor = Color::Hex(0x2a2220, 0.0f);
    // Above 1, so the puffs grow to 2.2 times their size while they fade out, unlike the flames
    // and embers, which shrink.
    s.endSizeFactor = 2.2f;
    s.picture = "sprites/effects/smoke_puff.svg";
    // Smoke has to cover what is behind it. Additive blending would turn these dark browns into a
    // faint glow.
    s.blend = cv::BlendMode::Alpha;
    return s;
}

SceneObject& BuildMiner(cv::Engine& engine) {
    SceneObject& o = Place(engine, "Miner", miner::Position);
    Sprite(o, miner::Picture, {1.0f, 1.0f}, 20);
    // A light without the halo of Glow, which would add a second sprite to the miner and lay a
    // bright spot over the picture.
    o.AddComponent<cv::Light2D>(miner::HeadLamp, 0.9f, miner::HeadLampRadius);

    auto& drill = Sprite(Place(engine, "Drill", miner::DrillGrip, &o), miner::Drill, miner::DrillSize, 19);
    // Puts the middle of the drill's left edge on the grip, so the picture extends to the right
    // from the hand. With a centred pivot half of it would lie over the miner and the tip's sparks
    // would start beyond the bit.
    drill.SetPivot({0.0f, 0.5f});

    SceneObject& tip = Place(engine, "DrillTip", miner::DrillTip, &o);
    tip.AddComponent<cv::ParticleSystem>(DrillSparks()).SetSortingOrder(25);
    Glow(tip, miner::TipLight, 1.6f);

    // Order 18 keeps the flame behind both the drill (19) and the miner (20), so it seems to come
    // out from under the pack.
    Place(engine, "Jetpack", miner::Nozzle, &o).AddComponent<cv::ParticleSystem>(JetFlame()).SetSortingOrder(18);
    return o;
}

/// A box that gives a body its mass and turning inertia without touching anything (a body without
/// a collider turns to NaN on a spring).
void Weight(SceneObject& o, float size) {
    auto& box = o.AddComponent<cv::BoxCollider2D>();
    box.SetSize({size, size});
    box.SetTrigger(true);
}

/// The ore hangs in a chain: the first piece on the miner's tow point, each next one on the piece before.
void BuildOre(cv::Engine& engine, Vec2 towPoint) {
    // The body of the piece before, null for the first one. It decides what the next spring is
    // tied to.
    cv::RigidBody2D* previous = nullptr;
    for (const ore::Piece& piece : ore::Chain) {
        SceneObject& o = Place(engine, "Ore", piece.start);
        auto& body = o.AddComponent<cv::RigidBody2D>();
        body.SetMass(ore::Mass);
        body.SetGravityScale(ore::GravityScale);
        body.SetVelocity(piece.velocity);
        // The springs may pull a piece about but not turn it, so the ore pictures stay upright.
        body.SetConstraints(cv::RigidbodyConstraints2D::FreezeRotation);
        Weight(o, ore::Size);
        auto& spring = o.AddComponent<cv::SpringJoint2D>();
        // The first piece has no body to hang on, so its spring ends at a fixed point. That point
        // is read once and does not follow the miner: a miner that moved would leave the ore
        // behind.
        if (previous)
            spring.SetConnectedBody(previous);
        else
            spring.SetConnectedAnchor(towPoint);
        // The rest length is set explicitly, so the small differences between the start distances
        // (0.90 to 0.92) do not end up as different links.
        spring.SetDistance(ore::LinkLength);
        spring.SetFrequency(ore::SpringHertz);
        spring.SetDampingRatio(ore::SpringDamping);
        Sprite(o, piece.picture, {ore::Size, ore::Size}, 16);
        previous = &body;
    }
}

// Makes a controller with a single state whose two frames alternate. At 6 frames a second one full
// cycle takes a third of a second. Each enemy gets its own controller, as the frames depend on its
// kind and state.
std::shared_ptr<const cv::AnimatorController> EnemyAnimation(const enemies::Enemy& enemy) {
    const std::string stem = std::string("sprites/enemies/") + enemy.kind + "_";
    auto controller = std::make_shared<cv::AnimatorController>();
    const std::string state = enemy.state;
    controller->AddState(state, {stem + state + "_1.svg", stem + state + "_2.svg"}, enemies::FramesPerSecond);
    return controller;
}

void BuildEnemies(cv::Engine& engine) {
    for (const enemies::Enemy& enemy : enemies::Cast) {
        SceneObject& o = Place(engine, enemy.kind, enemy.position);
        // The sprite starts on the same first frame that the animator uses, so a new kind needs
        // both numbered pictures.
        auto& sprite = Sprite(o, std::string("sprites/enemies/") + enemy.kind + "_" + enemy.state + "_1.svg",
                              enemies::Size, 10);
        sprite.SetFlipX(enemy.facesLeft);
        o.AddComponent<cv::Animator>(EnemyAnimation(enemy));
        o.AddComponent<cv::Light2D>(enemy.glow, enemies::GlowIntensity, enemies::GlowRadius);
    }
}

void BuildFountain(cv::Engine& engine) {
    SceneObject& o = Place(engine, "EmberFountain", fountain::Position);
    o.AddComponent<cv::ParticleSystem>(EmberFountain()).SetSortingOrder(24);
    o.AddComponent<cv::Light2D>(fountain::Glow, 1.0f, fountain::GlowRadius);
    // A child of the fountain, 1 unit above it, so it starts at world (-8.3, 0) and moves along
    // with the fountain. Order 5 keeps the smoke behind the enemies and the embers.
    Place(engine, "Smoke", {0.0f, 1.0f}, &o).AddComponent<cv::ParticleSystem>(Smoke()).SetSortingOrder(5);

    // The spark rides a rigid rod around the plume, weightless, so its trail draws a ring.
    const Vec2 start = fountain::OrbitCentre + Vec2{fountain::OrbitRadius, 0.0f};
    SceneObject& spark = Place(engine, "OrbitingSpark", start);
    auto& body = spark.AddComponent<cv::RigidBody2D>();
    body.SetGravityScale(0.0f);
    // Straight up from the orbit's rightmost point, at right angles to the rod, which makes the
    // spark circle anticlockwise. A velocity along the rod would be taken up by the joint and give
    // no orbit.
    body.SetVelocity({0.0f, fountain::OrbitSpeed});
    Weight(spark, 0.1f);
    auto& rod = spark.AddComponent<cv::SpringJoint2D>();
    rod.SetConnectedAnchor(fountain::OrbitCentre);
    rod.SetDistance(fountain::OrbitRadius);
    // Zero frequency makes the joint stiff rather than springy, so the distance stays at the
    // orbit's radius and the path is a circle.
    rod.SetFrequency(0.0f);
    auto& trail = spark.AddComponent<cv::TrailRenderer>();
    // In 0.9 s the spark travels 4.5 * 0.9 = 4.05 units, a little over half of the 7.5 unit lap.
    // The trail is therefore an arc that tapers and fades out behind the spark, not a closed
    // circle.
    trail.SetLifetime(0.9f);
    trail.SetStartWidth(0.16f);
    trail.SetEndWidth(0.0f);
    trail.SetStartColor(fountain::SparkColor);
    trail.SetEndColor(Color::Hex(0xff5a1a, 0.0f));
    trail.SetBlend(cv::BlendMode::Additive);
    trail.SetSortingOrder(26);
    Glow(spark, fountain::SparkColor, 1.2f, 0.8f);
}

// The point at fraction t along the cable, for both the line and the bulbs, so the bulbs stay on
// the cable when its ends or its sag change. The factor 4t(1 - t) is 0 at both ends and 1 in the
// middle, a parabola: at t 0.18 it is 0.59, so the cable hangs 0.41 down, at y 3.59.
Vec2 CablePoint(float t) {
    const Vec2 straight = Vec2::Lerp(lamps::From, lamps::To, t);
    return straight - Vec2{0.0f, lamps::Sag * 4.0f * t * (1.0f - t)};
}

void BuildLamps(cv::Engine& engine) {
    SceneObject& o = engine.CreateObject("StringLights");
    std::vector<Vec2> points;
    // Inclusive end: 24 segments need 25 points, and the last one, t = 1, is the cable's far end.
    for (int i = 0; i <= lamps::CableSegments; ++i)
        points.push_back(CablePoint(static_cast<float>(i) / lamps::CableSegments));
    auto& cable = o.AddComponent<cv::LineRenderer>();
    cable.SetPoints(std::move(points));
    cable.SetWidth(lamps::CableWidth);
    cable.SetColor(lamps::Cable);
    cable.SetSortingOrder(8);
    // Each bulb hangs 0.12 below its point on the cable. The parent sits at the origin, so the
    // cable's world coordinates also serve as local ones.
    for (float t : lamps::Bulbs) Glow(Place(engine, "Bulb", CablePoint(t) - Vec2{0.0f, 0.12f}, &o), lamps::Bulb, lamps::BulbRadius, 0.6f);
}

// --- user-interface helpers --------------------------------------------------------------------------
/// A user-interface object anchored at one point of its parent (fractions), its centre moved by `at`.
SceneObject& Element(cv::Engine& engine, SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 at,
                     Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    // Both anchors are the same point, so the element does not stretch with its parent and the
    // size delta is its full size. It is really the pivot that lands at the offset: the logo, with
    // anchor and pivot both (0, 1), has its upper-left corner 40 right of and 26 below the canvas
    // corner.
    SceneObject& o = engine.CreateObject(name, &parent);
    auto& layout = o.AddComponent<cv::RectLayout>();
    layout.SetAnchors(anchor, anchor);
    layout.SetPivot(pivot);
    layout.SetAnchoredPosition(at);
    layout.SetSizeDelta(size);
    return o;
}

cv::Image& Picture(SceneObject& o, const std::string& picture, Color color = Color::White()) {
    auto& image = o.AddComponent<cv::Image>();
    image.SetPicture(picture);
    image.SetColor(color);
    return image;
}

// The corners keep their shape while the middle stretches, so one picture serves panels of
// different sizes. The returned image lets small boxes replace the border of 48.
cv::Image& Sliced(SceneObject& o, const std::string& picture) {
    auto& image = Picture(o, picture);
    image.SetType(cv::Image::Type::Sliced);
    image.SetSliceBorder(ui::Border);
    return image;
}

cv::Text& Words(SceneObject& o, std::string_view text, float size, Color color,
                cv::HorizontalAlign align = cv::HorizontalAlign::Center,
                cv::VerticalAlign vertical = cv::VerticalAlign::Middle) {
    auto& label = o.AddComponent<cv::Text>();
    // Makes a string of its own from the view, so the text passed in need not outlive the call.
    label.SetText(std::string(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(align, vertical);
    // Words do not catch the pointer, so a press on a button's label reaches the button, and a
    // caption's wide box cannot block a control next to it.
    label.SetRaycastTarget(false);
    return label;
}

/// A caption centred under a control, on its row's caption line.
void Caption(cv::Engine& engine, SceneObject& panel, Vec2 controlCentre, float line, const char* text) {
    const Vec2 at{controlCentre.x, line};
    // The box is 240 wide whatever the text. Controls closer than that have overlapping boxes,
    // such as the toggle at x 600 and the reload slot at 760, so the texts themselves must be
    // short enough to keep apart.
    SceneObject& o = Element(engine, panel, "Caption", {0.0f, 0.0f}, at, {240.0f, ui::CaptionSize * 1.4f});
    Words(o, text, ui::CaptionSize, ui::Muted);
}

// Adds the Button component to the returned object itself, which lets the caller fetch it without
// a null check to lock the button.
SceneObject& TextButton(cv::Engine& engine, SceneObject& panel, Vec2 at, const char* text) {
    SceneObject& o = Element(engine, panel, "Button", {0.0f, 0.0f}, at, ui::ButtonSize);
    Sliced(o, "sprites/ui/button.svg");
    o.AddComponent<cv::Button>();
    Words(engine.CreateObject("Label", &o), text, ui::ButtonTextSize, ui::Ink).SetFont(cv::FontAsset::DejaVuSansBold());
    return o;
}

void BuildTitle(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& logo = Element(engine, canvas, "Logo", {0.0f, 1.0f}, ui::LogoAt, ui::LogoSize, {0.0f, 1.0f});
    Picture(logo, "sprites/ui/logo.svg").SetKeepProportions(true);
    SceneObject& subtitle =
        Element(engine, canvas, "Subtitle", {0.0f, 1.0f}, ui::SubtitleAt, {520.0f, 56.0f}, {0.0f, 1.0f});
    Words(subtitle, ui::Subtitle, ui::SubtitleSize, ui::Ember, cv::HorizontalAlign::Left)
        .SetFont(cv::FontAsset::DejaVuSansBold());
    auto& outline = subtitle.AddComponent<cv::Outline>();
    outline.SetEffectColor(ui::SubtitleOutline);
    outline.SetEffectDistance({3.0f, -3.0f});
}

void BuildLanguageBoard(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& board =
        Element(engine, canvas, "LanguageBoard", {1.0f, 0.5f}, ui::BoardAt, ui::BoardSize, {1.0f, 0.5f});
    Sliced(board, "sprites/ui/panel.svg");
    const float width = ui::BoardSize.x - 2.0f * ui::BoardPadding;
    SceneObject& title = Element(engine, board, "Title", {0.5f, 1.0f}, {0.0f, -ui::BoardPadding},
                                 {width, ui::BoardTitleSize * 1.4f}, {0.5f, 1.0f});
    Words(title, "Languages", ui::BoardTitleSize, ui::Ink).SetFont(cv::FontAsset::DejaVuSansBold());

    float top = ui::RowTop;
    // Places the rows from the top down. Each has a label of 20 * 1.4 = 28 pixels, then 101 - 28 =
    // 73 for the text, so a sample that wraps to many lines runs into the next label. The title
    // ends at 40 + 47.6 = 87.6, just above the first row at 92.
    for (const GalleryLine& line : GalleryLines()) {
        SceneObject& label = Element(engine, board, "Language", {0.5f, 1.0f}, {0.0f, -top},
                                     {width, ui::LabelSize * 1.4f}, {0.5f, 1.0f});
        Words(label, line.label, ui::LabelSize, ui::Ember, cv::HorizontalAlign::Left)
            .SetFont(cv::FontAsset::DejaVuSansBold());
        SceneObject& text = Element(engine, board, "Line", {0.5f, 1.0f}, {0.0f, -top - ui::LabelSize * 1.4f},
                                    {width, ui::RowHeight - ui::LabelSize * 1.4f}, {0.5f, 1.0f});
        Words(text, line.text, ui::LineSize, ui::Ink, cv::HorizontalAlign::Left, cv::VerticalAlign::Top);
        top += ui::RowHeight;
    }
}

void BuildSlider(cv::Engine& engine, SceneObject& panel) {
    SceneObject& o = Element(engine, panel, "Slider", {0.0f, 0.0f}, ui::SliderAt, ui::SliderSize);
    Picture(o, "sprites/ui/slider_track.svg");
    auto& slider = o.AddComponent<cv::Slider>();

    SceneObject& fill = engine.CreateObject("Fill", &o);
    auto& fillRect = fill.AddComponent<cv::RectLayout>();
    // Stretched over the middle 40 percent of the track's height, 12 of its 30 pixels, and of no
    // width at first. The slider receives this rect below as its fill.
    fillRect.SetAnchors({0.0f, 0.3f}, {0.0f, 0.7f});
    fillRect.SetSizeDelta({0.0f, 0.0f});
    Picture(fill, "", ui::SliderFill).SetRaycastTarget(false);

    SceneObject& knob = Element(engine, o, "Knob", {0.0f, 0.5f}, {}, ui::KnobSize);
    Picture(knob, "sprites/ui/slider_knob.svg");
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(knob.GetComponent<cv::RectLayout>());
    // Set last, when the fill and the knob are both attached, and without notifying, since this is
    // a starting state and not a user's change.
    slider.SetValueWithoutNotify(ui::SliderValue);
}

void BuildBar(cv::Engine& engine, SceneObject& panel) {
    SceneObject& frame = Element(engine, panel, "Bar", {0.0f, 0.0f}, ui::BarAt, ui::BarSize);
    Picture(frame, "sprites/ui/bar_frame.svg");
    SceneObject& fill = engine.CreateObject("Fill", &frame);
    auto& rect = fill.AddComponent<cv::RectLayout>();
    rect.SetAnchors({ui::BarInset, 0.1875f}, {1.0f - ui::BarInset, 0.8125f});  // 12 of 64 px top and bottom
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& image = Picture(fill, "sprites/ui/bar_hp_fill.svg");
    image.SetType(cv::Image::Type::Filled);
    image.SetFillMethod(cv::Image::FillMethod::Horizontal);
    // Cuts the picture off instead of squeezing it: the fill area is 320 - 15 = 305 pixels wide,
    // and 0.72 of it, about 220, is shown.
    image.SetFillAmount(ui::BarAmount);
}

/// A reload slot with its cooldown shade: a dark pie over the icon, shrinking clockwise as it recharges.
void BuildRadial(cv::Engine& engine, SceneObject& panel) {
    SceneObject& o = Element(engine, panel, "Reload", {0.0f, 0.0f}, ui::RadialAt, ui::RadialSize);
    // Half the usual border: two borders of 48 would take 96 of the slot's 108 pixels and leave
    // hardly any middle, while 24 leaves 60.
    Sliced(o, "sprites/ui/panel_dark.svg").SetSliceBorder(24.0f);
    o.AddComponent<cv::Button>();
    Picture(Element(engine, o, "Icon", {0.5f, 0.5f}, {}, ui::RadialIcon), "sprites/ui/improvements/gun_reload.svg")
        .SetRaycastTarget(false);
    auto& shade = Picture(Element(engine, o, "Cooldown", {0.5f, 0.5f}, {}, ui::RadialShadeSize), "", ui::RadialShade);
    shade.SetType(cv::Image::Type::Filled);
    shade.SetFillMethod(cv::Image::FillMethod::Radial360);
    // Covers 0.68 of a full turn, about 245 degrees. Nothing here changes it, so the slot shows
    // one fixed moment of a cooldown.
    shade.SetFillAmount(ui::RadialAmount);
    // The shade lies over the slot, so without this it would catch presses meant for the button
    // beneath.
    shade.SetRaycastTarget(false);
}

void BuildFadedCard(cv::Engine& engine, SceneObject& panel) {
    SceneObject& o = Element(engine, panel, "FadedCard", {0.0f, 0.0f}, ui::GroupAt, ui::GroupSize);
    // Sits on the card's root, so the background, the icon and the name fade together. The caption
    // is a child of the panel, outside the group, and stays at full strength.
    o.AddComponent<cv::CanvasGroup>().SetAlpha(ui::GroupAlpha);
    auto& well = Sliced(o, "sprites/ui/panel_dark.svg");
    well.SetSliceBorder(24.0f);
    Picture(Element(engine, o, "Icon", {0.5f, 0.5f}, {0.0f, 12.0f}, {76.0f, 76.0f}),
            "sprites/ui/improvements/drill.svg");
    Words(Element(engine, o, "Name", {0.5f, 0.0f}, {0.0f, 20.0f}, {120.0f, 28.0f}), "Drill", 20.0f, ui::Ink);
}

void BuildControls(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& panel =
        Element(engine, canvas, "Controls", {0.0f, 0.0f}, ui::ControlsAt, ui::ControlsSize, {0.0f, 0.0f});
    Sliced(panel, "sprites/ui/panel.svg");

    TextButton(engine, panel, ui::PlayAt, "Play");
    Caption(engine, panel, ui::PlayAt, ui::UpperCaptions, "Button");
    // The same button as Play with its interaction switched off, which shows the disabled look
    // next to the normal one.
    TextButton(engine, panel, ui::LockedAt, "Locked").GetComponent<cv::Button>()->SetInteractable(false);
    Caption(engine, panel, ui::LockedAt, ui::UpperCaptions, "Not interactable");

    SceneObject& toggle = Element(engine, panel, "Toggle", {0.0f, 0.0f}, ui::ToggleAt, ui::ToggleSize);
    Picture(toggle, "sprites/ui/toggle_off.svg");
    // The "on" picture is a child laid over the "off" picture, and the toggle shows or hides it as
    // its checkmark. It ignores the pointer so that presses go to the toggle below.
    auto& on = Picture(engine.CreateObject("On", &toggle), "sprites/ui/toggle_on.svg");
    on.SetRaycastTarget(false);
    auto& control = toggle.AddComponent<cv::Toggle>();
    control.SetCheckmark(&on);
    // Comes after the checkmark is attached, so the starting state applies to it, and does not
    // notify listeners.
    control.SetIsOnWithoutNotify(true);
    Caption(engine, panel, ui::ToggleAt, ui::UpperCaptions, "Toggle");

    BuildRadial(engine, panel);
    Caption(engine, panel, ui::RadialAt, ui::UpperCaptions, "Radial fill");
    BuildSlider(engine, panel);
    Caption(engine, panel, ui::SliderAt, ui::LowerCaptions, "Slider");
    BuildBar(engine, panel);
    Caption(engine, panel, ui::BarAt, ui::LowerCaptions, "Horizontal fill");
    BuildFadedCard(engine, panel);
    Caption(engine, panel, ui::GroupAt, ui::LowerCaptions, "Canvas group 50%");
}

void BuildJoystick(cv::Engine& engine, SceneObject& canvas) {
    SceneObject& base = Element(engine, canvas, "Joystick", {0.0f, 0.0f}, ui::JoystickAt, ui::JoystickSize);
    Picture(base, "sprites/ui/joystick_base.svg");
    SceneObject& handle = Element(engine, base, "Handle", {0.5f, 0.5f}, {}, ui::HandleSize);
    // The handle lets the pointer through, so a drag that starts on it is received by the base,
    // which carries the Joystick component.
    Picture(handle, "sprites/ui/joystick_handle.svg").SetRaycastTarget(false);
    base.AddComponent<cv::Joystick>().SetHandle(handle.GetComponent<cv::RectLayout>());
}

void BuildInterface(cv::Engine& engine) {
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<cv::Canvas>();
    BuildTitle(engine, canvas);
    BuildLanguageBoard(engine, canvas);
    BuildControls(engine, canvas);
    BuildJoystick(engine, canvas);
}

}  // namespace

void BuildGalleryScene(cv::Engine& engine) {
    // Lives until the function returns, so the whole scene is built within this one scope. Keep it
    // ahead of the first builder.
    cv::BuildScope scope(engine);
    BuildView(engine);
    BuildCave(engine);
    BuildLamps(engine);
    BuildFountain(engine);
    BuildEnemies(engine);
    SceneObject& miner = BuildMiner(engine);
    // The tow point is a little behind and below the miner's centre: (0.85, 1.5) + (-0.3, -0.3) =
    // (0.55, 1.2).
    BuildOre(engine, miner.GetTransform().Position() + Vec2{-0.3f, -0.3f});
    BuildInterface(engine);
}

}  // namespace scenes
