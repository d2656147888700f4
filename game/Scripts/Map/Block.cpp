/*
 * Takes a mine block from exposure to destruction. A drill contact lowers the strength, updates
 * the picture and hands the block to the generator, which later calls PushMinerBack and then
 * EndRebound. _isHitted stays set from the hit until EndRebound, so contacts in between do
 * nothing. EndRebound also destroys the block once no strength is left. BlockEnable subscribes to
 * the shelter zone, and DestroyBlock takes those subscriptions back.
 */
#include "Map/Block.h"

#include "RunStats.h"

#include "Camera/CameraFocus.h"
#include "DataBase/DB.h"
#include "DrillSound.h"
#include "Map/BlockEffects.h"
#include "Map/CrackSchedule.h"
#include "Map/DrawnRepeat.h"
#include "Map/MapGenerator.h"
#include "Player.h"
#include "core/Engine.h"
#include "physics/BoxCollider2D.h"
#include "render/SpriteRenderer.h"

namespace Map {
namespace {
constexpr const char* DrillTag = "Drill";
constexpr int MinDrops = 2, DropDrawEnd = 5;  // 2, 3 or 4 copies
}  // namespace

void Block::Init() {
    // HitBlock measures the cracks against this value, so strength must have its full value before
    // Init runs.
    _defaultStrength = strength;
    _player = Player::Instance;
}

void Block::BlockDisable() {
    spriteRenderer->SetEnabled(false);
    DisableColliders();
}

void Block::DisableColliders() {
    // An enabling still waiting for its frame would bring the drill trigger back after this.
    StopRoutine(_enabling);
    phCollider->SetEnabled(false);
    triggerCollider->SetEnabled(false);
}

void Block::BlockEnable() {
    CameraFocus::OnShelterEnter.Add(this, &Block::DisableColliders);
    CameraFocus::OnShelterExit.Add(this, &Block::EnableColliders);
    spriteRenderer->SetEnabled(true);
    EnableColliders();
}

void Block::EnableColliders() { _enabling = StartRoutine(EnablingColliders()); }

cv::Routine Block::EnablingColliders() {
    phCollider->SetEnabled(true);
    co_await cv::WaitFrame{};
    triggerCollider->SetEnabled(true);
}

void Block::OnTriggerStay2D(const cv::Contact2D& contact) {
    if (contact.otherTag != DrillTag || _isHitted) return;
    _isHitted = true;
    // May fall below zero, for example 3 - 5 = -2; EndRebound treats that like zero.
    strength = static_cast<int16_t>(strength - _player->DrillPower());
    _player->DrillWork();
    DrillSound::Instance->OnBlockHit();
    if (DataBase::DB::Access->GraphicsQuality() != DataBase::DB::LowGraphicsQuality)
        BlockEffects::Instance->StartBlockHitEffect(_player->GetTransform().Position());
    HitBlock();
    MapGenerator::Instance->StartRebound(*this);
}

void Block::HitBlock() {
    if (hittedBlock.empty()) return;
    // With 6 of 10 strength left the share is 60 %, which selects picture 1 for an ordinary block.
    const int index = CrackSchedule::PictureIndex(strength, _defaultStrength, CrackSchedule::IsGeodeName(Owner().Name()));
    if (index != CrackSchedule::Keep) spriteRenderer->SetPicture(hittedBlock.at(static_cast<std::size_t>(index)));
}

void Block::PushMinerBack() { reboundCollider->SetEnabled(true); }

void Block::EndRebound() {
    reboundCollider->SetEnabled(false);
    _isHitted = false;
    if (strength > 0) return;
    DropResource();
    DestroyBlock();
}

void Block::DropResource() {
    if (resource.empty()) return;
    cv::ObjectPool& pool = GetEngine().Pool();
    const cv::Vec2 at = GetTransform().Position();
    RepeatWhileBelowDraw(MinDrops, DropDrawEnd, [&] { pool.Spawn(resource, at); });
}

void Block::DestroyBlock() {
    // BlockEnable adds its handlers each time it runs, and it runs again when another neighbour is
    // destroyed, hence RemoveAll.
    CameraFocus::OnShelterEnter.RemoveAll(this, &Block::DisableColliders);
    CameraFocus::OnShelterExit.RemoveAll(this, &Block::EnableColliders);
    DrillSound::Instance->OnBlockDestroy();
    RunStats::CountBlockDestroyed();
    spriteRenderer->SetPicture(MapGenerator::Instance->GetBackground());
    // Must come before the block is destroyed: the generator looks up the block at this cell and
    // exposes nothing unless it finds this one.
    MapGenerator::Instance->ExposeNeighbours(*this);
    BlockEffects::Instance->StartBlockDestroyEffect(GetTransform().Position());
    cv::Engine& engine = GetEngine();
    for (cv::BoxCollider2D* collider : {reboundCollider.Get(), phCollider.Get(), triggerCollider.Get()})
        if (collider) engine.Destroy(*collider);
    // Removes the component only; the object stays with its renderer as the background tile.
    engine.Destroy(*this);
}

}  // namespace Map
