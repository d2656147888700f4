/*
 * Builds a Situation snapshot from the game's singletons, the camera and the scene's objects. Read
 * first checks that a mine and a miner exist, fills in the plain values, then has ReadGrid,
 * ReadScene and ReadOffers add the rest. Two memories outlive a call: the grid of cells as last
 * seen, and the sightings that give attackers their time on screen and their velocity. Both
 * timings run on the clock given to SetTime, so it has to be set before each Read, and Forget has
 * to come between two games.
 */
#include "SituationReader.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Boost.h"
#include "EnemySystem/EnemyBase.h"
#include "EnemySystem/Wave.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "Improvements.h"
#include "Map/Block.h"
#include "Map/MapGenerator.h"
#include "Player.h"
#include "PlayerMovement.h"
#include "Resource.h"
#include "ResourcesManager.h"
#include "Shelter.h"
#include "core/Engine.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "ui/RectLayout.h"
#include "ui/Selectable.h"

namespace app::autoplay {
namespace {

// The shop's chains in the order of Improvements::Kinds.
using Chain = std::vector<cv::Ref<Boost>> Improvements::*;
// Read by index together with Improvements::Kinds, so a chain out of place would report one kind's
// bought count against another chain's prices.
constexpr std::array<Chain, 6> Chains{&Improvements::shelterHpBoosts,      &Improvements::speedBoosts,
                                      &Improvements::drillBoosts,          &Improvements::bulletPowerBoosts,
                                      &Improvements::gunRotateSpeedBoosts, &Improvements::gunReloadingSpeedBoosts};

}  // namespace

// A control without a Selectable passes on being active and having a RectLayout; one that has a
// Selectable must also be interactable.
bool SituationReader::Shown(const std::string& control) const {
    const cv::SceneObject* o = engine_.FindByName(control);
    if (!o || !o->IsAlive() || !o->ActiveInHierarchy() || !o->GetComponent<cv::RectLayout>()) return false;
    const auto* selectable = o->GetComponent<cv::Selectable>();
    return !selectable || selectable->IsInteractable();
}

// Dropping the grid makes the next ReadGrid build a new one from the current map's start position,
// with every cell hidden again.
void SituationReader::Forget() {
    seen_.reset();
    sightings_.clear();
}

std::optional<Situation> SituationReader::Read() {
    const Map::MapGenerator* map = Map::MapGenerator::Instance.Get();
    const Player* player = Player::Instance.Get();
    // A generator without an object at cell (0, 0) counts as having no mine yet. ReadGrid and
    // ReadScene dereference the map and the player unchecked, so they rely on this test.
    if (!map || !player || !map->ObjectAt(0, 0)) return std::nullopt;
    Situation s;
    ReadGrid(s);
    s.miner = player->GetTransform().Position();
    s.battleMode = player->BattleMode();
    s.drillPower = player->DrillPower();
    // Each source from here on is optional: where one is missing, the fields keep the defaults
    // from Situation, such as a speed of 4.
    if (const PlayerMovement* movement = player->pM.Get())
        s.minerSpeed = movement->speed + (Improvements::Instance ? Improvements::Instance->CurrentSpeedBoost() : 0.0f);
    if (const ResourcesManager* wallet = ResourcesManager::Instance.Get())
        s.wallet = {wallet->GoldCount(), wallet->RaspberylCount(), wallet->SapphireCount()};
    if (const EnemySystem::Wave* wave = EnemySystem::Wave::Instance.Get()) {
        s.daySecondsLeft = wave->CurrentWaveTime();
        s.alert = wave->IsAlert();
        s.day = wave->Difficult();
        s.enemiesAlive = wave->EnemiesCount();
    }
    if (const GunSystem::Gun* gun = GunSystem::Gun::Instance.Get()) {
        s.gunHub = gun->GetTransform().Position();
        s.gunDegrees = gun->GetTransform().Rotation().Degrees();
        // Degrees the gun turns in one step, the product of its two settings.
        s.gunTurnDegrees = gun->step * gun->speed;
        if (const auto* magazine = gun->Owner().GetComponent<GunSystem::BulletCountSystem>())
            s.magazine = magazine->BulletCount();
    }
    if (const Shelter* shelter = Shelter::Instance.Get()) {
        s.shelterHp = shelter->Hp();
        s.shelterMaxHp = shelter->defaultHp;
        s.shelterFallen = shelter->IsFallen();
    }
    ReadScene(s);
    ReadOffers(s);
    return s;
}

// Merges what the camera shows now into the remembered grid, then copies the whole grid into the
// snapshot. Without a main camera it returns early, and the snapshot keeps its default grid at (0,
// 0).
void SituationReader::ReadGrid(Situation& s) {
    const Map::MapGenerator& map = *Map::MapGenerator::Instance;
    if (!seen_) seen_.emplace(map.startX, map.startY);
    const cv::Camera* camera = cv::Camera::Main();
    if (!camera) return;
    // The cells the view touches, widened by half a cell.
    const cv::RectF view = camera->ViewRect();
    // A cell's square reaches half a unit from its centre, so testing the centre against the
    // widened view finds the cells that touch the view itself.
    const cv::RectF near{view.x - 0.5f, view.y - 0.5f, view.w + 1.0f, view.h + 1.0f};
    // Only the columns and rows around the view are looked at (a cell's margin each side, so the
    // test below decides as it would over the whole mine); the rest stays as last seen.
    const auto clamped = [](float cell, int cells) { return std::clamp(static_cast<int>(cell), 0, cells - 1); };
    const float startX = static_cast<float>(map.startX);
    const float startY = static_cast<float>(map.startY);
    const int firstX = clamped(std::floor(near.x - startX) - 1.0f, KnownGrid::Columns);
    const int lastX = clamped(std::ceil(near.x + near.w - startX) + 1.0f, KnownGrid::Columns);
    // World y grows upwards while rows count downwards, so the view's top edge gives the first
    // row. With startY 0 and a widened view from y -6.5 to -1.5, rows floor(1.5) - 1 = 0 to
    // ceil(6.5) + 1 = 8 are tried, before clamping to the mine.
    const int firstY = clamped(std::floor(startY - (near.y + near.h)) - 1.0f, KnownGrid::Rows);
    const int lastY = clamped(std::ceil(startY - near.y) + 1.0f, KnownGrid::Rows);
    for (int x = firstX; x <= lastX; ++x)
        for (int y = firstY; y <= lastY; ++y) {
            if (!near.Contains(seen_->Centre({x, y}))) continue;
            KnownGrid::CellView view;
            if (map.IsBorderCoordinates(x, y)) {
                view.seen = KnownGrid::Seen::Border;
            } else if (const Map::Block* block = map.BlockAt(x, y).Get()) {
                // A block is in view once its picture shows; hidden ones tell nothing.
                if (block->spriteRenderer && block->spriteRenderer->Enabled())
                    view = {KnownGrid::Seen::Rock, block->strength, !block->resource.empty()};
            } else if (map.ObjectAt(x, y)) {
                view.seen = KnownGrid::Seen::Open;  // a dug-out cell keeps its object and loses its block
            }
            // Written for each cell in view, also when the view is still Hidden because the
            // block's picture is off; cells out of view keep their last state.
            seen_->Set({x, y}, view);
        }
    s.grid = *seen_;
}

// Refills the lists of enemies and pieces that ReadScene goes through on each read, which spares
// it a walk over all objects every time.
void SituationReader::FindPooled(double seconds) {
    constexpr double LookInterval = 1.0;
    // A change in count inside the interval isn't lost: objectsSeen_ keeps the old number, so the
    // counts still differ once the second is over.
    if (engine_.Objects().size() == objectsSeen_ || seconds - lookedAt_ < LookInterval) return;
    objectsSeen_ = engine_.Objects().size();
    lookedAt_ = seconds;
    enemies_.clear();
    pieces_.clear();
    for (const auto& o : engine_.Objects()) {
        if (!o->IsAlive()) continue;
        if (auto* enemy = o->GetComponent<EnemySystem::EnemyBase>())
            enemies_.emplace_back(enemy);
        else if (auto* piece = o->GetComponent<Resource>())
            pieces_.emplace_back(piece);
    }
}

// Builds a new sightings map from the enemies in view and swaps it for the old one, so an enemy
// that is dead, inactive or out of view loses its entry.
void SituationReader::ReadScene(Situation& s) {
    FindPooled(now_);
    const cv::SceneObject* minerObject = &Player::Instance->Owner();
    std::map<const EnemySystem::EnemyBase*, Sighting> sightings;
    for (const cv::Ref<EnemySystem::EnemyBase>& ref : enemies_) {
        const EnemySystem::EnemyBase* enemy = ref.Get();
        if (!enemy || !enemy->Owner().ActiveInHierarchy() || enemy->IsDead() || !enemy->InView()) continue;
        const cv::Vec2 at = enemy->DrawnAt();
        Sighting seen{now_, at, now_, {}};
        // A known enemy keeps the time it was first seen. Velocity is the move since the last read
        // over the time between: 0.3 units in 0.1 seconds gives 3 units per second. Two reads at
        // the same time keep the former velocity, which avoids dividing by zero.
        if (const auto before = sightings_.find(enemy); before != sightings_.end()) {
            seen.since = before->second.since;
            seen.velocity = before->second.velocity;
            const double gap = now_ - before->second.seenAt;
            if (gap > 0.0) seen.velocity = (at - before->second.at) / static_cast<float>(gap);
        }
        sightings[enemy] = seen;
        // With a reaction time of 0.5, an enemy first seen at 10.0 is reported from 10.5 on. Its
        // velocity is tracked in the meantime, so it is known by then.
        if (now_ - seen.since >= reactionSeconds_) s.enemies.push_back({at, seen.velocity});
    }
    sightings_ = std::move(sightings);  // one that left the screen is noticed afresh when it comes back
    // Only pieces whose target is the miner's own object count as cargo.
    for (const cv::Ref<Resource>& ref : pieces_)
        if (const Resource* piece = ref.Get(); piece && piece->Owner().ActiveInHierarchy() && piece->Target() == minerObject)
            ++s.cargo;
}

// Adds at most one offer per chain. The number already bought doubles as the index of the next
// boost: with 2 bought out of 5, the offer is step 2, the third boost; with 5 bought there is
// none.
void SituationReader::ReadOffers(Situation& s) const {
    const Improvements* shop = Improvements::Instance.Get();
    if (!shop) return;
    for (std::size_t i = 0; i < Chains.size(); ++i) {
        const std::string kind(Improvements::Kinds[i]);
        const int step = shop->BoughtCount(kind);
        const std::vector<cv::Ref<Boost>>& chain = shop->*Chains[i];
        if (step >= static_cast<int>(chain.size())) continue;
        const Boost* boost = chain[static_cast<std::size_t>(step)].Get();
        if (!boost) continue;
        // The control is the name of the boost's own object, the kind of name that Shown looks up.
        s.offers.push_back({kind, step, boost->Owner().Name(), {boost->goldCost, boost->raspberylCost, boost->sapphireCost}});
    }
}

}  // namespace app::autoplay
