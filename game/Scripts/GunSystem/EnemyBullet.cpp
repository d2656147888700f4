/*
 * Sets up the shared flight once per copy, using one tag both to find the aim point and to
 * recognise what ends the flight.
 */
#include "GunSystem/EnemyBullet.h"

#include "Effects.h"
#include "core/Engine.h"

namespace GunSystem {
namespace {
constexpr const char* ShelterTag = "Shelter";
}

void EnemyBullet::Init() {
    SetMaxDistanceDelta(FireballMaxDistanceDelta);
    SetTargetTag(ShelterTag);
    towardPoint = GetEngine().FindWithTag(ShelterTag);
}

void EnemyBullet::DestroyEffect() { Effects::Instance->BlueBlow(Position(), isWithAdditionalExp); }

}  // namespace GunSystem
