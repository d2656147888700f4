#include "Autoplayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Boost.h"
#include "Improvements.h"
#include "TurretAim.h"
#include "core/Engine.h"
#include "scenes/DefenceTemplates.h"

namespace app::autoplay {
namespace {

// What to buy first when two chains are as far along: digging pays for everything else.
const std::vector<std::string> Priority{"drill", "gunPower", "shelterHP", "gunReloadingSpeed", "speed", "gunRotateSpeed"};
// Kept back for a magazine refill and a repair.
constexpr Resources Reserve{1, 0, 1};
// Seconds a screen needs to answer a tap: a menu's panels slide, the game's panels only appear.
constexpr double MenuTapGap = 0.4;
constexpr double GameTapGap = 0.1;
// Seconds the game-over panel stays up before the player goes to the menu.
constexpr double GameOverPause = 1.5;
// A plan is renewed this often, seconds, even while it still leads somewhere.
constexpr double ReplanSeconds = 0.5;
// Home by the alert: the way home's estimate times this, plus these seconds, plus the alert's own.
constexpr float HomeMargin = 1.5f;
constexpr float HomeSpareSeconds = 3.0f;
constexpr float AlertSeconds = 12.0f;
// The shelter's console, where its controls (the shop, battle mode) show, and how near counts.
constexpr cv::Vec2 Console{4.5f, -7.6f};
constexpr float AtConsole = 0.5f;
// Out of the shaft's top (the shelter zone, where the cargo goes to the converter, starts at -8.2).
constexpr float ShaftTopY = -8.0f;
// One sapphire repairs this much; a careful player repairs once a whole repair is missing.
constexpr float RepairHp = 40.0f;
// A player's aim errs anew this often, seconds.
constexpr double AimDrawSeconds = 1.0;
// The aim's own random source is the run's seed mixed with this, apart from the choices' source.
constexpr uint32_t AimSalt = 0x9e3779b9u;
// A new day has started when the attack is over and this much of the day is left.
constexpr float CalmSeconds = 20.0f;

const std::array<const char*, 3> Dismissals{"QuickTipOKButton", "HouseAdCloseButton", "PauseResumeButton"};

}  // namespace

Autoplayer::Autoplayer(cv::Engine& engine, InputCommandRunner& runner, uint32_t seed, Landing landing, Skill skill)
    : engine_(engine), reader_(engine, skill.reactionSeconds), driver_(runner),
      planner_(TunnelPlanner::Costs{}, skill.rows.value_or(KnownGrid::Rows)),
      policy_(Priority, Reserve, skill.oneCheapBuyPerVisit ? PurchasePolicy::Pick::Cheapest : PurchasePolicy::Pick::EarliestStep),
      random_(seed), aimRandom_(seed ^ AimSalt), landing_(landing), skill_(skill) {
    NewScene();
}

bool Autoplayer::TapSoon(const std::string& control, double gapSeconds) {
    if (now_ < nextTapAt_) return false;
    driver_.Tap(control);
    nextTapAt_ = now_ + gapSeconds;
    return true;
}

void Autoplayer::NewScene() {
    sceneLoads_ = engine_.SceneLoadCount();
    driver_.Forget();
    reader_.Forget();
    overNoted_ = false;
    landingStep_ = 0;
    shopTaps_ = 0;
    errand_ = Errand::Dig;
    way_.reset();
    // Each game explores to its own side first and tows its own load.
    sideBias_ = std::uniform_int_distribution<int>(0, 1)(random_) ? 1.0f : -1.0f;
    cargoToTow_ = std::uniform_int_distribution<int>(skill_.fewestTowed, skill_.mostTowed)(random_);
}

void Autoplayer::Act(double seconds) {
    now_ = seconds;
    driver_.SetTime(seconds);
    reader_.SetTime(seconds);
    if (engine_.SceneLoadCount() != sceneLoads_) NewScene();
    // A tip, an ad or the pause panel in the way, in the game or on the menu.
    for (const char* dismissal : Dismissals)
        if (reader_.Shown(dismissal)) {
            TapSoon(dismissal, GameTapGap);
            return;
        }
    if (engine_.ActiveSceneName() == "Menu") {
        Land();
        return;
    }
    if (const std::optional<Situation> s = reader_.Read()) Play(*s);
}

void Autoplayer::Land() {
    const std::string planet = landing_.planet < 0 ? "PlanetRandom" : "Planet" + std::to_string(landing_.planet);
    const std::string upgrade = landing_.upgrade < 0 ? "UpgradeNone" : "Upgrade" + std::to_string(landing_.upgrade);
    if (!reader_.Shown("LandButton")) {
        if (reader_.Shown("PlayButton")) TapSoon("PlayButton", MenuTapGap);
        return;
    }
    // The planet on the landing page, the upgrade on the inventory page, then land.
    const std::array<const std::string, 4> steps{planet, "InventoryPageButton", upgrade, "LandButton"};
    if (landingStep_ < static_cast<int>(steps.size()) && reader_.Shown(steps[landingStep_]) &&
        TapSoon(steps[landingStep_], MenuTapGap))
        ++landingStep_;
}

bool Autoplayer::AtHome(const Situation& s) const { return (s.miner - Console).Length() < AtConsole; }

std::optional<Offer> Autoplayer::ToBuy(const Situation& s) const {
    if (skill_.oneCheapBuyPerVisit && boughtThisVisit_) return std::nullopt;
    return policy_.Choose(s.offers, s.wallet);
}

bool Autoplayer::WantsRepair(const Situation& s) const {
    if (s.wallet.sapphire <= 0) return false;
    return skill_.repairBelowHp ? s.shelterHp < *skill_.repairBelowHp : s.shelterMaxHp - s.shelterHp >= RepairHp;
}

cv::Vec2 Autoplayer::FlyTo(cv::Vec2 miner, cv::Vec2 target) {
    // Full pull while far, easing off near the point so the miner stops on it.
    constexpr float EaseDistance = 0.5f, StopDistance = 0.1f;
    const cv::Vec2 d = target - miner;
    const float length = d.Length();
    if (length < StopDistance) return {};
    return d / length * std::min(1.0f, std::max(0.3f, length / EaseDistance));
}

void Autoplayer::Play(const Situation& s) {
    if (s.shelterFallen) {
        if (!overNoted_) {
            overNoted_ = true;
            ++gamesOver_;
            driver_.LetGo();
            nextTapAt_ = now_ + GameOverPause;
        }
        if (reader_.Shown("GameOverMenuButton")) TapSoon("GameOverMenuButton", MenuTapGap);
        return;
    }
    if (reader_.Shown("ShopCloseButton")) {
        Shop(s);
        return;
    }
    if (s.battleMode) {
        Fight(s);
        return;
    }
    const bool attack = s.alert || s.enemiesAlive > 0;
    const bool home = AtHome(s);
    if (!home) boughtThisVisit_ = false;
    if (home && !attack && s.cargo == 0 && ToBuy(s) && reader_.Shown("ImprovementsButton")) {
        driver_.Pull({});
        shopTaps_ = 0;
        TapSoon("ImprovementsButton", GameTapGap);
        return;
    }
    if (attack && home) {
        driver_.Pull({});
        // A last look at the shop, then the turret.
        if (ToBuy(s) && reader_.Shown("ImprovementsButton")) {
            shopTaps_ = 0;
            TapSoon("ImprovementsButton", GameTapGap);
        } else if (reader_.Shown("BattleModeButton")) {
            TapSoon("BattleModeButton", GameTapGap);
        }
        return;
    }
    if (attack) {
        GoHome(s);
        return;
    }
    if (errand_ == Errand::Home && home) errand_ = Errand::Dig;
    if (errand_ == Errand::Dig) {
        const std::optional<TunnelPlanner::Way> back = planner_.Home(s.grid, s.grid.CellAt(s.miner), s.drillPower);
        const float backSeconds = back ? back->seconds * HomeMargin + HomeSpareSeconds : 0.0f;
        if (s.cargo >= cargoToTow_ || s.daySecondsLeft < backSeconds + AlertSeconds) errand_ = Errand::Home;
    }
    if (errand_ == Errand::Home) {
        // Home before the alert waits there for it.
        GoHome(s);
        return;
    }
    Dig(s);
}

void Autoplayer::Follow(const Situation& s) {
    // In the shelter the way leaves by a column of the shaft: over it first (the floor stands
    // beside the shaft), then straight down it.
    const Map::Cell here = s.grid.CellAt(s.miner);
    if (s.grid.IsShelter(here) && way_) {
        const auto down = std::find_if(way_->cells.begin(), way_->cells.end(), [](Map::Cell c) { return c.y >= 0; });
        if (down != way_->cells.end()) {
            constexpr float OverShaft = 0.15f;
            const float x = s.grid.Centre(*down).x;
            driver_.Pull(std::abs(x - s.miner.x) > OverShaft && s.miner.y > ShaftTopY ? FlyTo(s.miner, {x, Console.y})
                                                                                      : cv::Vec2{(x - s.miner.x) * 2.0f, -1.0f});
            return;
        }
    }
    driver_.Pull(way_ ? steering_.Steer(s.grid, way_->cells, s.miner, now_) : cv::Vec2{});
}

void Autoplayer::GoHome(const Situation& s) {
    errand_ = Errand::Home;
    const Map::Cell here = s.grid.CellAt(s.miner);
    if (s.grid.IsShelter(here)) {
        // Up out of the shaft, then over to the console.
        const cv::Vec2 shaftTop{s.grid.Centre(here).x, Console.y};
        driver_.Pull(FlyTo(s.miner, s.miner.y < ShaftTopY ? shaftTop : Console));
        return;
    }
    if (!way_ || now_ - plannedAt_ > ReplanSeconds || steering_.Progress() >= way_->cells.size()) {
        way_ = planner_.Home(s.grid, here, s.drillPower);
        plannedAt_ = now_;
        steering_.Restart();
    }
    Follow(s);
}

void Autoplayer::Dig(const Situation& s) {
    const Map::Cell here = s.grid.CellAt(s.miner);
    const bool spent = way_ && (way_->cells.empty() || steering_.Progress() >= way_->cells.size() ||
                                s.grid.At(way_->cells.back()).seen != KnownGrid::Seen::Rock);
    if (!way_ || spent || now_ - plannedAt_ > ReplanSeconds) {
        way_ = planner_.ToOre(s.grid, here, s.drillPower);
        if (!way_) way_ = planner_.Explore(s.grid, here, s.drillPower, sideBias_);
        plannedAt_ = now_;
        steering_.Restart();
    }
    Follow(s);
}

void Autoplayer::Shop(const Situation& s) {
    const std::optional<Offer> offer = ToBuy(s);
    // A shop that does not answer as expected is left after a few taps.
    constexpr int MostTaps = 12;
    if (!offer || shopTaps_ >= MostTaps) {
        TapSoon("ShopCloseButton", GameTapGap);
        return;
    }
    const Boost* selected = Improvements::Instance ? Improvements::Instance->Selection() : nullptr;
    const bool accept = selected && selected->Owner().Name() == offer->control;
    if (!TapSoon(accept ? "ShopAcceptButton" : offer->control, GameTapGap)) return;
    ++shopTaps_;
    if (accept) boughtThisVisit_ = true;
}

void Autoplayer::Fight(const Situation& s) {
    if (s.enemiesAlive == 0 && s.enemies.empty() && !s.alert && s.daySecondsLeft > CalmSeconds) {
        driver_.LetGo();
        TapSoon("LeaveBattleButton", GameTapGap);
        return;
    }
    if (WantsRepair(s) && reader_.Shown("RepairButton") && TapSoon("RepairButton", GameTapGap))
        return;
    if (s.magazine == 0) {
        driver_.Hold("FireButton", false);
        if (s.wallet.gold > 0 && reader_.Shown("GoldRefillButton"))
            TapSoon("GoldRefillButton", GameTapGap);
        else if (s.wallet.raspberyl > 0 && reader_.Shown("RaspberylRefillButton"))
            TapSoon("RaspberylRefillButton", GameTapGap);
    }
    // Aimed ahead of each enemy by the bullet's flight to it: a player knows the gun's pace.
    constexpr float BulletSpeed = scenes::defence::BulletStep * scenes::defence::BulletFramesPerSecond;
    std::vector<cv::Vec2> aims;
    for (const Foe& foe : s.enemies)
        aims.push_back(TurretAim::Lead(s.gunHub, scenes::defence::BarrelLength, BulletSpeed, foe.at, foe.velocity));
    if (now_ - aimDrawnAt_ >= AimDrawSeconds) {
        aimOff_ = std::uniform_real_distribution<float>(-skill_.aimSpreadDegrees, skill_.aimSpreadDegrees)(aimRandom_);
        aimDrawnAt_ = now_;
    }
    const TurretAim::Order order =
        TurretAim(s.gunTurnDegrees, scenes::defence::BulletReach).Aim(s.gunHub, s.gunDegrees, aims, s.gunDegrees, aimOff_);
    const std::string toward = order.turn > 0 ? "TurnLeftButton" : "TurnRightButton";
    const std::string away = order.turn > 0 ? "TurnRightButton" : "TurnLeftButton";
    driver_.Hold(away, false);
    if (order.turn == 0) {
        driver_.Hold(toward, false);
    } else if (order.hold) {
        driver_.Hold(toward, true);
    } else if (driver_.IsHeld(toward)) {
        driver_.Hold(toward, false);  // letting go is a tap: one last turn
    } else {
        driver_.Tap(toward);
    }
    driver_.Hold("FireButton", order.fire && s.magazine > 0);
}

}  // namespace app::autoplay
