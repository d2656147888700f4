#pragma once
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Image;
class SceneObject;
}  // namespace cv
namespace Localization {
class LocalizationManager;
}

namespace Menu {

/// One upgrade entry of the landing setup: its icon, highlight, lock and description.
class Upgrade final : public cv::Behaviour {
public:
    /// The entry's picture; its sprite is the upgrade's icon.
    cv::Ref<cv::Image> image;
    /// Highlight shown while the entry is chosen.
    cv::Ref<cv::SceneObject> outline;
    /// Lock over an upgrade not yet unlocked; may be empty.
    cv::Ref<cv::SceneObject> lockObj;
    /// The localized description ("U" + (upgradeID + 1)), kept current with the language.
    std::string description;
    /// Index in the store's upgrade-unlock flags; -1 is no upgrade.
    int upgradeID = -1;
    /// The upgrade may be taken; set on the first frame.
    bool isAvailable = false;

    /// First frame: follows the language, reads the description, then whether the upgrade is
    /// unlocked and shows the lock accordingly. A missing description key ends it early, leaving
    /// the entry unavailable and its lock as the scene made it.
    void Start() override;
    /// Leaves the language service it followed.
    void OnDestroy() override;

    void ActivateUpgrade();
    void DeactivateUpgrade();
    /// The picture of `image`.
    const std::string& GetIcon() const;
    /// Reads the description in the current language; also called on every language change.
    void UpdateDescription();

private:
    cv::Ref<Localization::LocalizationManager> _languageService;
};

}  // namespace Menu
