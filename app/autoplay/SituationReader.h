#pragma once
#include <map>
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

/// Reads what the player can see from the running game, without changing anything in it: only what
/// the camera shows. The mine's cells are remembered as last seen; an attacker counts once it has
/// been on screen for the player's reaction time.
class SituationReader {
public:
    /// reactionSeconds: from an attacker's coming on screen to the player's noticing it.
    SituationReader(const cv::Engine& engine, double reactionSeconds)
        : engine_(engine), reactionSeconds_(reactionSeconds) {}

    /// The run time of the next read, seconds.
    void SetTime(double seconds) { now_ = seconds; }

    /// The game's picture of this moment; nullopt outside a game (no miner, no mine yet).
    std::optional<Situation> Read();
    /// The control is on screen and takes a touch.
    bool Shown(const std::string& control) const;

    /// Forgets the last game's mine and attackers (a new game started).
    void Forget();

private:
    /// What an attacker on screen looked like at the last look.
    struct Sighting {
        double since = 0.0;  // when it came on screen
        cv::Vec2 at;
        double seenAt = 0.0;
        cv::Vec2 velocity;
    };

    void ReadGrid(Situation& s);
    /// Enemies and towed pieces, from the objects found at the last look over the whole scene.
    void ReadScene(Situation& s);
    void ReadOffers(Situation& s) const;
    /// Looks over every object again when objects were added or removed since the last look, at
    /// most once per interval: pooled enemies and pieces are made once and then come back.
    void FindPooled(double seconds);

    const cv::Engine& engine_;
    double reactionSeconds_;
    std::vector<cv::Ref<EnemySystem::EnemyBase>> enemies_;
    std::vector<cv::Ref<Resource>> pieces_;
    std::optional<KnownGrid> seen_;
    std::map<const EnemySystem::EnemyBase*, Sighting> sightings_;
    std::size_t objectsSeen_ = 0;
    double lookedAt_ = -1e9;
    double now_ = 0.0;
};

}  // namespace app::autoplay
