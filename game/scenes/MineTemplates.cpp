#include "MineTemplates.h"

#include <array>
#include <string>

#include "AddForce.h"
#include "DrillSound.h"
#include "GameDataAsset.h"
#include "Map/Block.h"
#include "Map/BlockEffects.h"
#include "Map/MapGenerator.h"
#include "PlanetLook.h"
#include "PlanetParallax.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "render/SpriteRenderer.h"

namespace scenes::mine {
namespace {

// --- drawing order of the mine -----------------------------------------------------------------
constexpr int EarthOrder = -8;  // over the parallax ranges, under the surface strip and the blocks
constexpr int SurfaceOrder = -5;
constexpr int BlockOrder = 0;
constexpr int DebrisOrder = 5;

// --- the grid's place: column 0 at x = -50 puts the elevator (world x -2..2) in columns 48..52 ---
constexpr int GridStartX = -50;
constexpr int GridStartY = -10;  // row 0 lies just under the shelter's floor

// --- blocks --------------------------------------------------------------------------------------
struct BlockKind {
    const char* picture;   // base name under sprites/blocks/
    const char* name;      // scene-object name; the geodes' names pick their crack schedule
    int16_t strength;      // hits at drill power 1; grows with depth and rarity
    const char* resource;  // resource template dropped, or empty
    int crackedStages;
};

// Index = kind: 0..2 the rocks (soil near the surface, basalt at the bottom), +3 gold, +6 raspberyl,
// +9 sapphire veins, 12..14 the geodes.
constexpr std::array<BlockKind, 15> Kinds{{
    {"soil", "Soil", 3, "", 3},
    {"stone", "Stone", 6, "", 3},
    {"basalt", "Basalt", 10, "", 3},
    {"soil_gold", "SoilGold", 4, "gold", 3},
    {"stone_gold", "StoneGold", 7, "gold", 3},
    {"basalt_gold", "BasaltGold", 11, "gold", 3},
    {"soil_raspberyl", "SoilRaspberyl", 5, "raspberyl", 3},
    {"stone_raspberyl", "StoneRaspberyl", 8, "raspberyl", 3},
    {"basalt_raspberyl", "BasaltRaspberyl", 12, "raspberyl", 3},
    {"soil_sapphire", "SoilSapphire", 6, "sapphire", 3},
    {"stone_sapphire", "StoneSapphire", 9, "sapphire", 3},
    {"basalt_sapphire", "BasaltSapphire", 14, "sapphire", 3},
    {"geode_gold", "g1+", 14, "gold", 4},
    {"geode_raspberyl", "g2+", 18, "raspberyl", 4},
    {"geode_sapphire", "g3+", 22, "sapphire", 4},
}};

constexpr cv::Vec2 CellSize{1.0f, 1.0f};
// The drill reaches a block's trigger a little before its solid face.
constexpr cv::Vec2 DrillTriggerSize{1.1f, 1.1f};
// While on, the rebound box pokes out past the face and pushes the miner off.
constexpr cv::Vec2 ReboundSize{1.35f, 1.35f};

std::string BlockPicture(const std::string& base) { return "sprites/blocks/" + base + ".svg"; }
/// The landed planet's look, which tints the shared block art.
const PlanetLook& LandedLook() { return PlanetLookOf(GameDataAsset().ChosenPlanet()); }
std::string BlockTemplateName(int kind) { return "Block." + std::to_string(kind); }

cv::BoxCollider2D& AddBox(cv::SceneObject& o, cv::Vec2 size, bool trigger) {
    cv::BoxCollider2D& c = o.AddComponent<cv::BoxCollider2D>();
    c.SetSize(size);
    c.SetTrigger(trigger);
    return c;
}

cv::SpriteRenderer& AddSprite(cv::SceneObject& o, std::string picture, cv::Vec2 size, int order) {
    cv::SpriteRenderer& sr = o.AddComponent<cv::SpriteRenderer>(std::move(picture), size);
    sr.SetSortingOrder(order);
    return sr;
}

cv::SceneObject& BuildBlock(cv::Engine& engine, const BlockKind& kind) {
    cv::SceneObject& o = engine.CreateObject(kind.name);
    o.SetTag("Block");
    Map::Block& block = o.AddComponent<Map::Block>();
    block.spriteRenderer = AddSprite(o, BlockPicture(kind.picture), CellSize, BlockOrder);
    block.spriteRenderer->SetColor(LandedLook().rock);
    cv::BoxCollider2D& rebound = AddBox(o, ReboundSize, false);
    rebound.SetEnabled(false);
    block.reboundCollider = rebound;
    block.phCollider = AddBox(o, CellSize, false);
    block.triggerCollider = AddBox(o, DrillTriggerSize, true);
    block.resource = kind.resource;
    block.strength = kind.strength;
    for (int stage = 1; stage <= kind.crackedStages; ++stage)
        block.hittedBlock.push_back(BlockPicture(std::string(kind.picture) + "_cracked_" + std::to_string(stage)));
    o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
    return o;
}

cv::SceneObject& BuildBorder(cv::Engine& engine) {
    cv::SceneObject& o = engine.CreateObject("Bedrock");
    AddSprite(o, BlockPicture("bedrock"), CellSize, BlockOrder).SetColor(LandedLook().border);
    AddBox(o, CellSize, false);
    return o;
}

// --- debris --------------------------------------------------------------------------------------
struct DebrisKind {
    const char* templateName;
    const char* picture;
    float size;  // world units
    bool thrown; // carries AddForce; the others just fall
};
constexpr std::array<DebrisKind, 3> Pieces{{
    {"Debris.1", "debris_1", 0.25f, true},
    {"Debris.2", "debris_2", 0.25f, true},
    {"Debris.3", "debris_3", 0.25f, false},
}};
constexpr DebrisKind Chip{SmallDebrisTemplate, "debris_small", 0.12f, true};
constexpr float DebrisMass = 0.2f;  // kilograms: light enough not to shove the miner

cv::SceneObject& BuildDebris(cv::Engine& engine, const DebrisKind& kind) {
    cv::SceneObject& o = engine.CreateObject(kind.templateName);
    AddSprite(o, BlockPicture(kind.picture), {kind.size, kind.size}, DebrisOrder);
    cv::RigidBody2D& body = o.AddComponent<cv::RigidBody2D>();
    body.SetMass(DebrisMass);
    // Pieces do not meet one another: a heap solving contacts among its own pieces was most of a dug
    // mine's physics step, and lying side by side on the rock they read the same.
    cv::BoxCollider2D& box = AddBox(o, {kind.size, kind.size}, false);
    box.SetCategory(DebrisCategory);
    box.SetCollidesWith(box.CollidesWith() & ~DebrisCategory);
    if (kind.thrown) o.AddComponent<AddForce>().pieceBody = body;
    return o;
}

// --- planets ---------------------------------------------------------------------------------------
struct Planet {
    const char* templateName;
    int index;  // GameData's chosen planet
};
constexpr std::array<Planet, 4> Planets{{
    {"Map.Sayen", 0},
    {"Map.Eokcon", 1},
    {"Map.Getkra", 2},
    {"Map.Koita", 3},
}};

// The top of row 0 is the ground line; the scenery is laid out around it.
constexpr float GroundY = GridStartY + 0.5f;
constexpr float SceneryLeft = -64.0f;  // a little past the mine's left edge (x = -50.5)
constexpr float SceneryWidth = 128.0f;
constexpr float SurfaceStripWidth = 32.0f, SurfaceStripHeight = 4.0f;
constexpr float SurfaceCrustFromTop = 70.0f / 128.0f;  // the crust line of the strip picture
constexpr float MineLeft = GridStartX - 0.5f, MineRight = GridStartX + 100.5f;
constexpr float DepthRows = 80.0f;
constexpr float BackdropTile = 4.0f;

std::string PlanetPicture(const Planet& p, const char* file) { return PlanetFolder(p.index) + file + ".svg"; }

/// Pictures side by side from the scenery's left edge to its right edge.
void Tile(cv::Engine& engine, cv::SceneObject& root, const std::string& picture, cv::Vec2 size, cv::Vec2 pivot,
          float y, int order) {
    for (float left = SceneryLeft; left < SceneryLeft + SceneryWidth; left += size.x) {
        cv::SceneObject& piece = engine.CreateObject("Scenery", &root);
        piece.GetTransform().SetLocalPosition({left + pivot.x * size.x, y});
        AddSprite(piece, picture, size, order).SetPivot(pivot);
    }
}

/// The planet's surface strip along the ground, and the earth behind the whole mine, so cells that
/// are not exposed yet read as solid rock in the gloom, shading from the planet's top earth to its
/// deep earth. The sky and ranges are the parallax layers'.
cv::SceneObject& BuildMap(cv::Engine& engine, const Planet& p) {
    const PlanetLook& look = PlanetLookOf(p.index);
    cv::SceneObject& root = engine.CreateObject(p.templateName);
    Tile(engine, root, PlanetPicture(p, "surface"), {SurfaceStripWidth, SurfaceStripHeight}, {0.0f, 0.0f},
         GroundY + SurfaceCrustFromTop, SurfaceOrder);
    for (float top = GroundY - SurfaceStripHeight * 0.5f; top > GroundY - DepthRows - BackdropTile; top -= BackdropTile) {
        for (float left = MineLeft; left < MineRight; left += BackdropTile) {
            cv::SceneObject& piece = engine.CreateObject("Earth", &root);
            piece.GetTransform().SetLocalPosition({left, top});
            cv::SpriteRenderer& sr = AddSprite(piece, PlanetPicture(p, "earth"), {BackdropTile, BackdropTile}, EarthOrder);
            sr.SetPivot({0.0f, 0.0f});
            sr.SetColor(cv::Color::Lerp(look.earthTop, look.earthDeep, cv::Clamp01((GroundY - top) / DepthRows)));
        }
    }
    return root;
}

// --- sounds ----------------------------------------------------------------------------------------
constexpr const char* HitClip = "Audio/drill_hit.wav";
constexpr const char* DestroyedClip = "Audio/block_break.wav";

cv::AudioSource& AddSource(cv::SceneObject& o, const char* clip) {
    cv::AudioSource& source = o.AddComponent<cv::AudioSource>();
    source.SetClip(cv::AudioClip::Load(clip));
    return source;
}

}  // namespace

void RegisterTemplates(cv::Engine& engine) {
    cv::TemplateLibrary& templates = engine.Templates();
    for (std::size_t kind = 0; kind < Kinds.size(); ++kind)
        templates.Register(BlockTemplateName(static_cast<int>(kind)),
                           [&k = Kinds[kind]](cv::Engine& e) -> cv::SceneObject& { return BuildBlock(e, k); });
    templates.Register(BorderTemplate, BuildBorder);
    for (const DebrisKind& piece : Pieces)
        templates.Register(piece.templateName, [&piece](cv::Engine& e) -> cv::SceneObject& { return BuildDebris(e, piece); });
    templates.Register(Chip.templateName, [](cv::Engine& e) -> cv::SceneObject& { return BuildDebris(e, Chip); });
    for (const Planet& planet : Planets)
        templates.Register(planet.templateName, [&planet](cv::Engine& e) -> cv::SceneObject& { return BuildMap(e, planet); });
}

void ConfigureMapGenerator(Map::MapGenerator& generator) {
    generator.maps.clear();
    generator.backgroundTiles.clear();
    for (const Planet& planet : Planets) {
        generator.maps.emplace_back(planet.templateName);
        generator.backgroundTiles.push_back(PlanetPicture(planet, "background_tile"));
    }
    generator.objects.clear();
    for (std::size_t kind = 0; kind < Kinds.size(); ++kind) generator.objects.push_back(BlockTemplateName(static_cast<int>(kind)));
    generator.objects.emplace_back(BorderTemplate);
    generator.startX = GridStartX;
    generator.startY = GridStartY;
}

void ConfigureBlockEffects(Map::BlockEffects& effects) {
    effects.blockParts.clear();
    for (const DebrisKind& piece : Pieces) effects.blockParts.emplace_back(piece.templateName);
    effects.smallBlockPart = Chip.templateName;
}

void BuildMine(cv::Engine& engine) {
    cv::BuildScope scope(engine);
    ConfigureMapGenerator(engine.CreateObject("MapGenerator").AddComponent<Map::MapGenerator>());
    ConfigureBlockEffects(engine.CreateObject("BlockEffects").AddComponent<Map::BlockEffects>());
    cv::SceneObject& sounds = engine.CreateObject("DrillSound");
    DrillSound& drillSound = sounds.AddComponent<DrillSound>();
    drillSound.blockHitSource = AddSource(sounds, HitClip);
    drillSound.blockDestroyedSource = AddSource(sounds, DestroyedClip);
}

}  // namespace scenes::mine
