/*
 * Tows an ore piece on a spring and turns it into wallet counts. The spring's connected body and
 * _target, the far end of the drawn line, change together: to the miner on spawn, to the converter
 * on touch. Entering the shelter only moves the piece; it is the trigger contact that starts
 * Conversion, which pays out, tallies and despawns.
 */
#include "Resource.h"

#include "RunStats.h"

#include "Camera/CameraFocus.h"
#include "DataBase/DB.h"
#include "ResourcesManager.h"
#include "core/Engine.h"
#include "core/Random.h"
#include "physics/RigidBody2D.h"
#include "physics/SpringJoint2D.h"
#include "render/LineRenderer.h"

namespace {
constexpr float TowDistance = 2.0f;          // world units behind the miner
constexpr int RefineryUpgrade = 2;           // the landing upgrade that may count a piece twice
constexpr float ShortestConversion = 0.18f;  // seconds of game time
constexpr float LongestConversion = 0.2f;
}  // namespace

void Resource::Init() {
    _defaultTarget = GetEngine().FindWithTag("Player");
    _target = _defaultTarget;
    _targetRigidCache = _defaultTarget->GetComponent<cv::RigidBody2D>();
    mSpringJoint->SetConnectedBody(_targetRigidCache);
}

void Resource::OnEnable() {
    CameraFocus::OnShelterEnter.Add(this, &Resource::TranslateResourceIntoRefiner);
    // On a copy's very first spawn the miner is not known yet; Init joins the spring to it.
    mSpringJoint->SetConnectedBody(_targetRigidCache);
    // A copy reused after a conversion still has the converter as its target and a rest length of
    // 0, so both are put back here.
    _target = _defaultTarget;
    mSpringJoint->SetDistance(TowDistance);
}

void Resource::OnDisable() { CameraFocus::OnShelterEnter.RemoveAll(this, &Resource::TranslateResourceIntoRefiner); }

void Resource::Run() {
    if (_target) lineRenderer->SetPoints({CachedTransform().Position(), _target->GetTransform().Position()});
}

void Resource::TranslateResourceIntoRefiner() { CachedTransform().SetPosition(RefinerPosition); }

void Resource::OnTriggerEnter2D(const cv::Contact2D& contact) {
    if (contact.otherTag != "Conversioner") return;
    mSpringJoint->SetConnectedBody(dynamic_cast<cv::RigidBody2D*>(contact.otherBody.Get()));
    _target = contact.otherObject;
    // At rest length 0 the spring pulls the piece right up to the converter instead of settling 2
    // units away.
    mSpringJoint->SetDistance(0.0f);
    StartRoutine(Conversion());
}

cv::Routine Resource::Conversion() {
    int count = 1;
    // The upper bound is exclusive, so the draw is 0 or 1 and the upgrade doubles about half of
    // the pieces.
    if (DataBase::DB::Access->gameData->chosenUpgrade == RefineryUpgrade && cv::Random::Range(0, 2) == 0) count = 2;
    co_await cv::WaitSeconds{cv::Random::Range(ShortestConversion, LongestConversion)};
    CountIntoWallet(count);
    RunStats::CountResourceConverted(resourceName);
    GetEngine().Pool().Despawn(Owner(), 0.0f);
}

void Resource::CountIntoWallet(int count) const {
    ResourcesManager& wallet = *ResourcesManager::Instance;
    // Any other name adds nothing to the wallet, though Conversion still tallies and despawns the
    // piece.
    if (resourceName == "gold") wallet.ChangeGoldValue(count);
    else if (resourceName == "raspberyl") wallet.ChangeRaspberylValue(count);
    else if (resourceName == "sapphire") wallet.ChangeSapphireValue(count);
}
