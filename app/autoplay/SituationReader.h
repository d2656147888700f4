#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Situation.h"
#include "core/Ref.h"

namespace cv {
class Engine;
}
namespace EnemySystem {
class EnemyBase;
}
class Resource;

namespace app::autoplay {

/// Reads what the player can see from the running game, without changing anything in it.
class SituationReader {
public:
    explicit SituationReader(const cv::Engine& engine) : engine_(engine) {}

    /// The run time of the next read, seconds.
    void SetTime(double seconds) { now_ = seconds; }

    /// The game's picture of this moment; nullopt outside a game (no miner, no mine yet).
    std::optional<Situation> Read();
    /// The control is on screen and takes a touch.
    bool Shown(const std::string& control) const;

private:
    void ReadGrid(Situation& s) const;
    /// Enemies and towed pieces, from the objects found at the last look over the whole scene.
    void ReadScene(Situation& s);
    void ReadOffers(Situation& s) const;
    /// Looks over every object again when objects were added or removed since the last look, at
    /// most once per interval: pooled enemies and pieces are made once and then come back.
    void FindPooled(double seconds);

    const cv::Engine& engine_;
    std::vector<cv::Ref<EnemySystem::EnemyBase>> enemies_;
    std::vector<cv::Ref<Resource>> pieces_;
    std::size_t objectsSeen_ = 0;
    double lookedAt_ = -1e9;
    double now_ = 0.0;
};

}  // namespace app::autoplay
