#include "GunSystem/Gun.h"

namespace GunSystem {

void Gun::Awake() { Instance = this; }

}  // namespace GunSystem
