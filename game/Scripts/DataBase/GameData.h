#pragma once
#include <array>
#include <string>

namespace DataBase {

/// The landing choices handed from the menu to the game scene, and the planets' texts. One shared
/// object for the whole run; it is not saved.
class GameData {
public:
    /// -1 none; 0, 1, 2 the upgrade taken for this landing.
    int chosenUpgrade = -1;
    /// Localized description per planet index; its length is the number of planets.
    std::array<std::string, 4> planetsDescription;
    /// Days to survive to unlock upgrade 0, 1, 2.
    std::array<int, 3> daysRequirementForUpgrade{};

    int ChosenPlanet() const { return _chosenPlanet; }
    /// -1 picks a planet at random among the described ones; any other value is kept as given.
    void SetChosenPlanet(int value);

private:
    int _chosenPlanet = 0;
};

}  // namespace DataBase
