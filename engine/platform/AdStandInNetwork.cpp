/*
 * Imitates an ad network by posting its answers and events to one worker thread. A load records
 * the unit at once; after the delay, a job delivers either an error or an ad that refers back to
 * the network weakly. Showing that ad comes back through Open, which hands it to the presenter and
 * posts the outcome to the worker. The counters and the unit list are shared between threads under
 * the mutex.
 */
#include "platform/AdStandInNetwork.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/Log.h"
#include "platform/AdStandInInterstitial.h"

namespace cv {
namespace {

constexpr long MaxDelayMs = 60000;

}  // namespace

AdStandInNetwork::Settings AdStandInNetwork::Settings::FromEnvironment() {
    Settings settings;
    if (const char* fail = std::getenv("CINDERVAULT_AD_FAIL"); fail && *fail) {
        const std::string_view what = fail;
        if (what == "load") settings.failLoad = true;
        else if (what == "show") settings.failShow = true;
        else Log::Error("CINDERVAULT_AD_FAIL must be \"load\" or \"show\", not \"" + std::string(what) + "\"");
    }
    if (const char* delay = std::getenv("CINDERVAULT_AD_DELAY_MS"); delay && *delay) {
        char* end = nullptr;
        const long ms = std::strtol(delay, &end, 10);
        // The whole text must be a number: "250" gives 250 ms, while "250ms" stops at the 'm' and
        // is refused, as are -1 and 60001.
        if (*end == '\0' && ms >= 0 && ms <= MaxDelayMs) settings.loadDelay = std::chrono::milliseconds{ms};
        else Log::Error("CINDERVAULT_AD_DELAY_MS must be 0..60000 milliseconds, not \"" + std::string(delay) + "\"");
    }
    return settings;
}

std::shared_ptr<AdStandInNetwork> AdStandInNetwork::Create(Settings settings) {
    // The constructor is private, out of make_shared's reach, hence the plain new.
    return std::shared_ptr<AdStandInNetwork>(new AdStandInNetwork(settings));
}

AdStandInNetwork::~AdStandInNetwork() { worker_.Stop(); }

void AdStandInNetwork::Initialize(std::function<void()> onComplete) {
    {
        std::lock_guard lock(mutex_);
        ++initializations_;
    }
    worker_.Post(std::chrono::milliseconds{0}, [done = std::move(onComplete)] {
        if (done) done();
    });
}

void AdStandInNetwork::LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) {
    {
        std::lock_guard lock(mutex_);
        requestedUnits_.push_back(unitId);
    }
    // The keywords are copied because the request is only a reference and may be gone once the
    // delay ends.
    worker_.Post(settings_.loadDelay, [this, unitId, keywords = request.Keywords(), onLoaded = std::move(onLoaded)] {
        if (settings_.failLoad) {
            onLoaded(nullptr, AdError{NoFillCode, "No fill."});
            return;
        }
        int answer = 0;
        {
            std::lock_guard lock(mutex_);
            // Identifiers start at 1, and failed loads use none up.
            answer = ++answers_;
        }
        const nlohmann::json info = {{"Adapter", "house ad stand-in"}, {"Unit", unitId},
                                     {"Keywords", keywords}, {"ResponseId", answer}};
        onLoaded(std::make_shared<AdStandInInterstitial>(weak_from_this(), info.dump()), std::nullopt);
    });
}

std::vector<std::string> AdStandInNetwork::RequestedUnits() const {
    std::lock_guard lock(mutex_);
    return requestedUnits_;
}

int AdStandInNetwork::Initializations() const {
    std::lock_guard lock(mutex_);
    return initializations_;
}

void AdStandInNetwork::Open(const std::shared_ptr<AdStandInInterstitial>& ad) {
    if (settings_.failShow || !presenter_) {
        const AdError error{NotReadyToOpenCode, presenter_ ? "The ad could not be opened." : "No screen to open on."};
        // Failures go through the worker too, so the handler does not run inside Show().
        RaiseLater([ad, error] { ad->FailedToOpen(error); });
        return;
    }
    // The player's close comes on the main thread; a real network reports it from its own.
    presenter_->Present([weak = weak_from_this(), ad] {
        if (auto network = weak.lock()) network->RaiseLater([ad] { ad->Closed(); });
    });
}

}  // namespace cv
