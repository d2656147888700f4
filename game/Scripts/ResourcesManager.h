#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
class Text;
}  // namespace cv

/// The wallet of one game: the counts of gold, raspberyl and sapphire, their texts, a pulse of a
/// kind's icon when its count changes, and a red cost preview beside the counts for the shop.
/// Counts start at 0 with every game and are never saved.
class ResourcesManager : public cv::Behaviour {
public:
    static inline cv::Ref<ResourcesManager> Instance;

    cv::Ref<cv::Text> goldCountText;
    cv::Ref<cv::Text> raspberylCountText;
    cv::Ref<cv::Text> sapphireCountText;
    /// The icons pulsed on a change.
    cv::Ref<cv::SceneObject> gold;
    cv::Ref<cv::SceneObject> raspberyl;
    cv::Ref<cv::SceneObject> sapphire;

    void Awake() override;

    int GoldCount() const { return _goldCount; }
    int RaspberylCount() const { return _raspberylCount; }
    int SapphireCount() const { return _sapphireCount; }

    /// Adds the signed amount (spenders check the count first), shows it and pulses the icon.
    void ChangeGoldValue(int count);
    void ChangeRaspberylValue(int count);
    void ChangeSapphireValue(int count);
    /// Writes every count into its text, which also removes any preview.
    void UpdateValues();
    /// Appends a red " -<amount>" to the kind's text; callers refresh the texts first.
    void PreviewGoldChanging(int preview);
    void PreviewRaspberylChanging(int preview);
    void PreviewSapphireChanging(int preview);

private:
    void Change(int& held, const cv::Ref<cv::SceneObject>& icon, int count);
    /// Grows the icon to about 1.7 and back, one step a frame (so also while game time stands still);
    /// an icon already pulsing is left alone.
    cv::Routine ScaleAnimationOf(cv::Ref<cv::SceneObject> animObj);

    int _goldCount = 0;
    int _raspberylCount = 0;
    int _sapphireCount = 0;
};
