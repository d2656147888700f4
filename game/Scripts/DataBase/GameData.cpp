/*
 * Stores the planet choice, first turning -1 into a random index.
 */
#include "GameData.h"

#include "core/Random.h"

namespace DataBase {

void GameData::SetChosenPlanet(int value) {
    _chosenPlanet = value == -1 ? cv::Random::Range(0, static_cast<int>(planetsDescription.size())) : value;
}

}  // namespace DataBase
