#pragma once
#include <cstdint>
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Button;
class SceneObject;
}  // namespace cv

/// One improvement button of the shop: its kind, its place in its kind's chain, its localized
/// description and its price in the three resources. Only the first of each chain starts pressable.
class Boost : public cv::Behaviour {
public:
    /// One of "shelterHP", "speed", "drill", "gunPower", "gunRotateSpeed", "gunReloadingSpeed"; also
    /// the localization key of the description.
    std::string boostType;
    /// Index in its kind's chain, from 0.
    uint16_t id = 0;
    /// The text of boostType in the current language.
    std::string description;
    cv::Ref<cv::Button> button;
    /// Shown once the improvement is bought.
    cv::Ref<cv::SceneObject> outline;
    int goldCost = 0;
    int raspberylCost = 0;
    int sapphireCost = 0;

    /// First frame: follows language switches, takes the description and locks every button of the
    /// chain but the first.
    void Start() override;
    void OnDestroy() override;

    /// description := the text of boostType in the current language.
    void UpdateDescription();
    /// The button's click: hands this improvement to the shop as the selection.
    void Select();

private:
    bool _subscribed = false;
};
