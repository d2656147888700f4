#include "GameDataAsset.h"

namespace scenes {

DataBase::GameData& GameDataAsset() {
    static DataBase::GameData asset = [] {
        DataBase::GameData data;
        data.chosenUpgrade = -1;
        data.SetChosenPlanet(0);
        // Days survived that unlock the extra fuel, the reinforced shelter and the refinery bonus.
        data.daysRequirementForUpgrade = {3, 6, 10};
        return data;
    }();
    return asset;
}

}  // namespace scenes
