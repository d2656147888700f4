/*
 * Keeps an ad's two event handlers under one mutex and raises each event through a copy taken
 * under it. The handler runs with the mutex free, so it may itself set or drop handlers without
 * deadlock.
 */
#include "platform/AdInterstitial.h"

namespace cv {

void AdInterstitial::SetOnAdFullScreenContentClosed(ClosedHandler handler) {
    std::lock_guard lock(handlersMutex_);
    onClosed_ = std::move(handler);
}

void AdInterstitial::SetOnAdFullScreenContentFailed(FailedHandler handler) {
    std::lock_guard lock(handlersMutex_);
    onFailed_ = std::move(handler);
}

void AdInterstitial::RaiseClosed() {
    ClosedHandler handler;
    {
        std::lock_guard lock(handlersMutex_);
        handler = onClosed_;
    }
    if (handler) handler();
}

void AdInterstitial::RaiseFailedToOpen(const AdError& error) {
    FailedHandler handler;
    {
        std::lock_guard lock(handlersMutex_);
        handler = onFailed_;
    }
    if (handler) handler(error);
}

void AdInterstitial::DropHandlers() {
    std::lock_guard lock(handlersMutex_);
    onClosed_ = nullptr;
    onFailed_ = nullptr;
}

}  // namespace cv
