#pragma once
#include <cstdint>
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
class Text;
}  // namespace cv
namespace DataBase {
class DB;
}

/// Counts every cleared attack as a survived day: keeps the best number of days in the store and
/// unlocks the three landing upgrades as the best reaches their day requirements, one unlock per
/// cleared attack, each announced once in a banner that stays seven seconds.
class UpgradesSystem final : public cv::Behaviour {
public:
    /// The scene's service; set at creation, empty once it is destroyed.
    static inline cv::Ref<UpgradesSystem> Instance;

    /// The banner; carries a FadeAnimation over a canvas group.
    cv::Ref<cv::SceneObject> achievementPanel;
    /// The banner's text.
    cv::Ref<cv::Text> descriptionLabel;

    void Awake() override { Instance = this; }
    /// First frame: takes the store, which CheckForNewAchievement relies on.
    void Start() override;

    /// After each cleared attack, with the days survived in this game: raises the saved best if
    /// needed, then unlocks the lowest upgrade not yet reached whose requirement the best meets.
    void CheckForNewAchievement(uint16_t days);

private:
    /// The banner text: the localized template with {0} the requirement and {1} the upgrade's name.
    static std::string _descriptionTemplate(int count, const std::string& upgrade);
    /// Shows the banner for 7 s of game time, then fades it out.
    cv::Routine ShowAchievement(std::string description);

    cv::Ref<DataBase::DB> _dataBase;
};
