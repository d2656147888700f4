#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AdNetwork.h"
#include "AdPresenter.h"
#include "AdScreen.h"
#include "AdWorkerThread.h"

namespace cv {

/// The desktop's ad network: behaves like a real one without any network. Initialisation and every
/// load are answered after a delay from a thread of its own; a loaded ad opens on the presenter (our
/// own house ad) and its closed and failed-to-open events come from that thread too. Settings can make
/// every load fail or every ad fail to open. Held by a shared pointer: its ads keep a weak one.
class AdStandInNetwork final : public AdNetwork, public AdScreen, public std::enable_shared_from_this<AdStandInNetwork> {
public:
    struct Settings {
        /// Time from a request to its answer.
        std::chrono::milliseconds loadDelay{1500};
        bool failLoad = false;
        bool failShow = false;

        /// The defaults changed by CINDERVAULT_AD_FAIL ("load" or "show") and CINDERVAULT_AD_DELAY_MS
        /// (milliseconds, 0..60000); other values are ignored with a log line.
        static Settings FromEnvironment();
    };

    /// Error codes of the answers, as a real network numbers them.
    static constexpr int NoFillCode = 3;
    static constexpr int NotReadyToOpenCode = 1;

    static std::shared_ptr<AdStandInNetwork> Create(Settings settings);
    /// Stops the thread; answers not yet given are dropped.
    ~AdStandInNetwork() override;

    void Initialize(std::function<void()> onComplete) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) override;

    /// Main thread. The screen that shows the ads; without one an ad fails to open.
    void SetPresenter(AdPresenter* presenter) override { presenter_ = presenter; }
    AdPresenter* Presenter() const override { return presenter_; }

    /// Blocks until every answer asked for so far has been given (tests; never sleeps longer than the
    /// delays in the settings).
    void WaitUntilIdle() { worker_.WaitUntilIdle(); }
    /// While held, no answer is given except during WaitUntilIdle (tests choose the frame an answer
    /// arrives in).
    void SetAnswersHeld(bool held) { worker_.SetHeld(held); }
    /// The thread that gives the answers and raises the ads' events.
    std::thread::id CallbackThread() const { return worker_.Id(); }
    /// Unit identifiers of the requests, in order (any thread).
    std::vector<std::string> RequestedUnits() const;
    int Initializations() const;

    /// For the stand-in's ads (main thread): open `ad`, or answer with a failure to open.
    void Open(const std::shared_ptr<class AdStandInInterstitial>& ad);
    /// For the stand-in's ads: raise an event from the network's thread.
    void RaiseLater(std::function<void()> event) { worker_.Post(std::chrono::milliseconds{0}, std::move(event)); }

private:
    explicit AdStandInNetwork(Settings settings) : settings_(settings) {}

    const Settings settings_;
    AdPresenter* presenter_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<std::string> requestedUnits_;
    int initializations_ = 0;
    int answers_ = 0;
    AdWorkerThread worker_;  // last: stopped first, before the fields its jobs use
};

}  // namespace cv
