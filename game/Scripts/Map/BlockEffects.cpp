/*
 * Spawns pooled debris for block hits and destructions. Both entry points draw how many pieces to
 * throw, and Throw gives each spawned piece its own routine, which waits a drawn time and hands
 * the piece back to the pool.
 */
#include "Map/BlockEffects.h"

#include "Map/DrawnRepeat.h"
#include "core/Engine.h"
#include "core/Random.h"

namespace Map {
namespace {
constexpr int HitEffectOdds = 3;                    // one hit in three throws chips
constexpr int MinChips = 1, ChipDrawEnd = 3;        // 1 or 2 chips
constexpr int MinPieces = 2, PieceDrawEnd = 5;      // 2, 3 or 4 pieces
constexpr int MinLifeSeconds = 4, LifeDrawEnd = 7;  // whole seconds, 4 to 6
}  // namespace

void BlockEffects::StartBlockHitEffect(cv::Vec2 position) {
    if (cv::Random::Range(0, HitEffectOdds) != 0) return;
    RepeatWhileBelowDraw(MinChips, ChipDrawEnd, [&] { Throw(smallBlockPart, position); });
}

void BlockEffects::StartBlockDestroyEffect(cv::Vec2 position) {
    RepeatWhileBelowDraw(MinPieces, PieceDrawEnd, [&] {
        // Drawn anew for each piece, so one block can throw the same kind twice.
        const int kind = cv::Random::Range(0, static_cast<int>(blockParts.size()));
        Throw(blockParts[static_cast<std::size_t>(kind)], position);
    });
}

void BlockEffects::Throw(const std::string& part, cv::Vec2 position) {
    if (cv::SceneObject* piece = GetEngine().Pool().Spawn(part, position)) StartRoutine(DestroyPart(piece));
}

// The Ref is held across the wait, so a piece destroyed in the meantime reads as nullptr and is
// not despawned.
cv::Routine BlockEffects::DestroyPart(cv::Ref<cv::SceneObject> part) {
    co_await cv::WaitSeconds{static_cast<float>(cv::Random::Range(MinLifeSeconds, LifeDrawEnd))};
    if (cv::SceneObject* piece = part.Get()) GetEngine().Pool().Despawn(*piece);
}

}  // namespace Map
