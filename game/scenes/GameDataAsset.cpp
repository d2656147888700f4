#include "GameDataAsset.h"

namespace scenes {

DataBase::GameData ShippedGameData() {
    DataBase::GameData data;
    data.chosenUpgrade = -1;
    data.SetChosenPlanet(0);
    // Days survived that unlock the extra fuel, the reinforced shelter and the refinery bonus: a
    // good player's best of a first evening (about 5 days, before the enemies grow), of a second
    // (the boss of day 10 beaten) and of a third (5 days against the doubled strength after it).
    data.daysRequirementForUpgrade = {5, 10, 15};
    return data;
}

DataBase::GameData& GameDataAsset() {
    static DataBase::GameData asset = ShippedGameData();
    return asset;
}

}  // namespace scenes
