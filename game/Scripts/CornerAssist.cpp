#include "CornerAssist.h"

#include <algorithm>
#include <cmath>

#include "Map/Block.h"
#include "Map/MapGenerator.h"
#include "Player.h"
#include "PlayerMovement.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"

namespace {
// A stick pointing across the flight by more than this share is the player turning on purpose.
constexpr float CrossShare = 0.35f;
// World units past the miner's front edge within which a block of the poked line holds it back: the
// easing starts a little before the corner is met, so the miner mostly glides past without a stop.
constexpr float LookAhead = 0.4f;
// The gap a resting contact keeps, and a little overlap, counted as touching.
constexpr float Skin = 0.05f;
// Eased until the edge is this far inside its line.
constexpr float Clearance = 0.03f;

float Along(cv::Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
float Across(cv::Vec2 v, bool vertical) { return vertical ? v.x : v.y; }
cv::Vec2 Compose(float along, float across, bool vertical) {
    return vertical ? cv::Vec2{across, along} : cv::Vec2{along, across};
}
int Nearest(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

CornerAssist::Ground CornerAssist::GroundAt(int worldX, int worldY) {
    const Map::MapGenerator& map = *Map::MapGenerator::Instance;
    const int x = worldX - map.startX;
    const int y = map.startY - worldY;
    if (x < 0 || x >= Map::MineGrid::Columns || y < 0 || y >= Map::MineGrid::Rows) return Ground::Open;
    if (map.KindAt(x, y) == Map::MapGenerator::BorderKind) return Ground::Bedrock;
    // An exposed block, or a buried cell, which has no object yet; a dug-out cell keeps its object
    // as a background tile.
    return map.BlockAt(x, y) || !map.ObjectAt(x, y) ? Ground::Rock : Ground::Open;
}

float CornerAssist::AcrossVelocity(cv::Vec2 velocity, bool vertical) const {
    const float own = Across(velocity, vertical);
    const float speed = velocity.Length();
    const float dt = cv::Time::DeltaTime();
    if (!Map::MapGenerator::Instance || speed <= 0.0f || dt <= 0.0f || std::abs(own) > CrossShare * speed) return own;

    // Cells have their centres on whole world units; the line is the row (column) of the miner's
    // middle, which the drill always reaches into.
    const cv::Vec2 at = rb->GetTransform().Position();
    const cv::Vec2 half = body->Size() * 0.5f;
    const float alongAt = Along(at, vertical);
    const float halfAlong = Along(half, vertical);
    const int line = Nearest(Across(at, vertical));
    const float offset = Across(at, vertical) - static_cast<float>(line);
    const int side = offset > 0.0f ? 1 : -1;  // the next line it pokes into, up (right) or down (left)
    const float poke = std::abs(offset) + Across(half, vertical) - 0.5f;
    if (poke <= 0.0f) return own;
    // The player steering towards that line keeps their way.
    if (own * static_cast<float>(side) > 0.0f) return own;

    const auto ground = [vertical](int along, int across) {
        return vertical ? GroundAt(across, along) : GroundAt(along, across);
    };
    const auto solid = [&ground](int along, int across) { return ground(along, across) != Ground::Open; };
    const float forward = Along(velocity, vertical) > 0.0f ? 1.0f : -1.0f;
    // Held back by a block of the poked line, from beside the miner's middle to just ahead of it;
    // but bedrock ahead in its own line is the end of the way (the mine's edge, the ground by the
    // shelter), with nothing to get past.
    const int from = Nearest(alongAt);
    const int to = Nearest(alongAt + forward * (halfAlong + LookAhead));
    bool held = false;
    for (int k = std::min(from, to); k <= std::max(from, to); ++k) {
        if (ground(k, line) == Ground::Bedrock) return own;
        held = held || solid(k, line + side);
    }
    if (!held) return own;
    // Never into a block: the easing sweeps only cells of its own line beside it, which must be open.
    for (int k = Nearest(alongAt - halfAlong + Skin); k <= Nearest(alongAt + halfAlong - Skin); ++k)
        if (solid(k, line)) return own;
    const float ease = std::min(assistShare * speed, (poke + Clearance) / dt);
    return -static_cast<float>(side) * std::max(ease, std::abs(own));
}

void CornerAssist::FixedRun() {
    if (Player::Instance->BattleMode()) return;
    const cv::Vec2 velocity = movement->MoveVelocity();
    const bool vertical = std::abs(velocity.y) > std::abs(velocity.x);
    const float across = AcrossVelocity(velocity, vertical);
    if (across == Across(velocity, vertical)) return;
    const cv::Vec2 move = Compose(Along(velocity, vertical), across, vertical);
    rb->MovePosition(rb->GetTransform().Position() + move * cv::Time::DeltaTime());
}
