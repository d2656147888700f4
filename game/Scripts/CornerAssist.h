#pragma once
#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class BoxCollider2D;
class RigidBody2D;
}  // namespace cv
class PlayerMovement;

/// Helps the miner past block corners. The miner is shorter and narrower than a cell, so turning out
/// of a shaft or a tunnel at some odd moment leaves its head, feet or a side poking into the next row
/// (column), where the block beside its tunnel holds it back while the drill digs only the line it
/// points into. While the miner flies mostly along a row (column) and such a block lies beside or just
/// ahead of it, this eases it across, towards the middle of the line it is in (which the drill always
/// reaches into), until it is clear. It runs after PlayerMovement each physics step and only adds that
/// drift to the same move: never into a line it does not already touch, never against the player's
/// own steering across, and not at all with nothing solid there (open caves) or in battle mode.
class CornerAssist : public QRV::Global::Cache::VeskCache, public QRV::Global::Cache::IVeskFixedRun {
public:
    /// Easing speed as a share of the flying speed: about half, so the drift reads as a glide.
    float assistShare = 0.6f;
    cv::Ref<PlayerMovement> movement;
    cv::Ref<cv::RigidBody2D> rb;
    /// The miner's solid box, whose edges poke into the next line.
    cv::Ref<cv::BoxCollider2D> body;

    /// Every physics step, after PlayerMovement's: redoes its move with the easing added, if any.
    void FixedRun() override;

private:
    /// World units per second across the flight for this step: the player's own, or the easing's
    /// when a corner holds the miner back. vertical: the flight runs along a column.
    float AcrossVelocity(cv::Vec2 velocity, bool vertical) const;
    enum class Ground { Open, Rock, Bedrock };
    /// A cell of the mine by its world centre; outside the mine counts as open.
    static Ground GroundAt(int worldX, int worldY);
};
