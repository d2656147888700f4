#pragma once
#include <functional>
#include <memory>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/SceneObject.h"
#include "platform/AdPresenter.h"

namespace cv {
class AdScreen;
class Button;
}  // namespace cv

/// The desktop's full-screen ad: our own picture of the game over everything, with a close control.
/// It is the stand-in network's screen while it exists. While it shows, game time stands still, as a
/// phone pauses the app under an interstitial: no attack runs on behind it, no loading wait ends.
class HouseAd final : public cv::Behaviour, public cv::AdPresenter {
public:
    /// The network whose ads this shows (set in the scene).
    std::shared_ptr<cv::AdScreen> network;
    /// The full-screen panel, hidden while no ad is up, and its close control (designer).
    cv::Ref<cv::SceneObject> screen;
    cv::Ref<cv::Button> closeButton;

    /// Becomes the network's screen and listens to the close control.
    void Awake() override;
    /// Stops being the network's screen; lets go of the game if it was showing.
    void OnDestroy() override;

    /// Shows the panel and holds the game still; onClosed runs when the player closes it.
    void Present(std::function<void()> onClosed) override;
    bool IsShowing() const;

private:
    void Close();

    std::function<void()> _onClosed;
};
