#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Map/MineGrid.h"
#include "VeskCache/VeskCache/IVeskCached.h"
#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Ref.h"

namespace cv {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace cv
class Player;

namespace Map {

/// One drillable cell of the mine, built when a neighbour is destroyed (until then the generator keeps
/// the cell as data only). Once exposed it is drawn and solid, and while the miner's drill overlaps its
/// trigger it takes a hit of the drill's power at most once per rebound, cracks, and at zero strength
/// drops its resource and becomes a background tile. It has no per-frame work: the dispatcher only
/// initialises it.
class Block final : public QRV::Global::Cache::VeskCache, public QRV::Global::Cache::IVeskInit {
public:
    /// Seconds from a hit to the rebound collider coming on, and how long it stays on.
    static constexpr float ReboundDelaySeconds = 0.01f;
    static constexpr float ReboundSeconds = 0.055f;

    cv::Ref<cv::SpriteRenderer> spriteRenderer;
    /// Solid for a moment after each hit, to push the miner back; off otherwise.
    cv::Ref<cv::BoxCollider2D> reboundCollider;
    cv::Ref<cv::BoxCollider2D> phCollider;
    /// Meets the miner's drill.
    cv::Ref<cv::BoxCollider2D> triggerCollider;
    /// Template name of the resource dropped on destruction; empty drops nothing.
    std::string resource;
    int16_t strength = 1;
    /// Cracked pictures (data paths): three, or four for the geodes "g1+", "g2+", "g3+".
    std::vector<std::string> hittedBlock;
    /// The mine cell the generator built it for; its neighbours are exposed when it is destroyed.
    /// Blocks placed elsewhere expose nothing.
    Cell cell;

    /// Once, when the block's object is first enabled: remembers its full strength and the miner.
    void Init() override;

    /// Hides the block: no picture, no colliders.
    void BlockDisable();
    /// Shows the block and follows the shelter zone: colliders off while the miner is inside.
    void BlockEnable();
    /// Both colliders off, and an enabling that waits for its frame is called off.
    void DisableColliders();
    /// The solid collider at once, the drill trigger one frame later.
    void EnableColliders();

    /// Every physics step of an overlap: a hit when the other side is the drill and no rebound runs.
    void OnTriggerStay2D(const cv::Contact2D& contact) override;
    /// The rebound after a hit, as the generator runs it: the rebound collider comes on ...
    void PushMinerBack();
    /// ... and goes off; the block may be hit again, and at zero strength it is destroyed.
    void EndRebound();

    int16_t DefaultStrength() const { return _defaultStrength; }
    bool IsHitted() const { return _isHitted; }

private:
    /// Shows the cracked picture for the strength left.
    void HitBlock();
    cv::Routine EnablingColliders();
    /// Drops 2 to 4 copies of the resource at the block.
    void DropResource();
    /// Leaves a background tile, exposes the neighbours and removes the block's colliders and itself.
    void DestroyBlock();

    int16_t _defaultStrength = 0;
    bool _isHitted = false;
    cv::Ref<Player> _player;
    cv::RoutineId _enabling;
};

}  // namespace Map
