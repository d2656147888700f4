#pragma once
#include <functional>
#include <mutex>
#include <string>

#include "AdError.h"

namespace cv {

/// One loaded full-screen ad. The network may raise its two events on a thread of its own; the
/// handlers are guarded so they may be set on the main thread while the network raises them.
class AdInterstitial {
public:
    using ClosedHandler = std::function<void()>;
    using FailedHandler = std::function<void(const AdError&)>;

    virtual ~AdInterstitial() = default;

    /// True while the ad is loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    /// Covers the screen with the ad and returns at once; the end comes through the events.
    virtual void Show() = 0;
    /// Releases the ad; it can no longer be shown and raises no more events.
    virtual void Destroy() = 0;
    /// What the network says about the answer that brought this ad, for the log.
    virtual std::string ResponseInfo() const = 0;

    /// Full-screen content closed by the player.
    void SetOnAdFullScreenContentClosed(ClosedHandler handler);
    /// Full-screen content could not be opened.
    void SetOnAdFullScreenContentFailed(FailedHandler handler);

protected:
    /// For networks: raise the events (from any thread); no handler, nothing happens.
    void RaiseClosed();
    void RaiseFailedToOpen(const AdError& error);
    /// After this, no handler is called again.
    void DropHandlers();

private:
    std::mutex handlersMutex_;
    ClosedHandler onClosed_;
    FailedHandler onFailed_;
};

}  // namespace cv
