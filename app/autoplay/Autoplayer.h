#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "ControlDriver.h"
#include "MinerSteering.h"
#include "PurchasePolicy.h"
#include "SituationReader.h"
#include "Skill.h"
#include "TunnelPlanner.h"

namespace cv {
class Engine;
}

namespace app::autoplay {

/// The built-in player. Every frame it looks at the game as a player sees it and acts only through
/// the controls a player uses: it tunnels toward ore in view, tows the pieces home, buys improvements,
/// is home by the alert and holds the turret on the nearest enemy, refills the magazine, repairs with
/// sapphire, and after a game over lands again from the menu. Its own choices (which side to explore,
/// how much to tow) come from a random source seeded with the run's seed, apart from the game's, so
/// the same seed plays the same game; so does its aim's error, from a source of its own. The skill
/// sets how quick and how careful it is.
class Autoplayer {
public:
    /// What to choose on the landing panel: planet 0..3 or -1 for a random one, upgrade 0..2 or -1.
    struct Landing {
        int planet = -1;
        int upgrade = -1;
    };

    Autoplayer(cv::Engine& engine, InputCommandRunner& runner, uint32_t seed, Landing landing, Skill skill);

    /// Looks and acts once; `seconds` is the run time of the frame about to run.
    void Act(double seconds);
    /// Games that ended with the shelter fallen.
    int GamesOver() const { return gamesOver_; }

private:
    enum class Errand { Dig, Home };

    void NewScene();
    void Land();
    void Play(const Situation& s);
    void Dig(const Situation& s);
    void GoHome(const Situation& s);
    void Fight(const Situation& s);
    void Shop(const Situation& s);
    void Follow(const Situation& s);
    /// At the shelter's console, where the shop and battle mode are at hand.
    bool AtHome(const Situation& s) const;
    /// The improvement to buy now, if any: a player who buys once per visit has had this visit's.
    std::optional<Offer> ToBuy(const Situation& s) const;
    bool WantsRepair(const Situation& s) const;
    /// A pull that flies the miner straight to the point through open air and stops it there.
    static cv::Vec2 FlyTo(cv::Vec2 miner, cv::Vec2 target);
    /// Taps the control unless the last tap is too recent for the screen to have answered.
    bool TapSoon(const std::string& control, double gapSeconds);

    cv::Engine& engine_;
    SituationReader reader_;
    ControlDriver driver_;
    TunnelPlanner planner_;
    PurchasePolicy policy_;
    MinerSteering steering_;
    std::mt19937 random_;
    std::mt19937 aimRandom_;
    Landing landing_;
    Skill skill_;

    double now_ = 0.0;
    double nextTapAt_ = 0.0;
    uint64_t sceneLoads_ = 0;
    int gamesOver_ = 0;
    bool overNoted_ = false;
    int landingStep_ = 0;
    int shopTaps_ = 0;
    bool boughtThisVisit_ = false;
    float aimOff_ = 0.0f;
    double aimDrawnAt_ = -1e9;

    Errand errand_ = Errand::Dig;
    std::optional<TunnelPlanner::Way> way_;
    double plannedAt_ = -1.0;
    float sideBias_ = 1.0f;
    int cargoToTow_ = 12;
};

}  // namespace app::autoplay
