#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace cv {

/// Carries work from an ad network's thread to the main thread: any thread posts, the main thread
/// runs what was posted, in posting order, when it drains. Shared so that a callback which arrives
/// after its receiver is gone finds the handover expired instead of a dangling receiver.
class AdHandover {
public:
    /// From any thread.
    void Post(std::function<void()> work);
    /// On the main thread: runs everything posted so far; work posted meanwhile waits for the next drain.
    void Drain();
    /// Posted work not yet run (any thread).
    std::size_t Pending() const;

    /// A callable for a network that posts `work` to the handover if it still exists, else drops it.
    template <class... Args>
    static std::function<void(Args...)> Forward(const std::shared_ptr<AdHandover>& handover,
                                                std::type_identity_t<std::function<void(Args...)>> work) {
        return [weak = std::weak_ptr<AdHandover>(handover), work = std::move(work)](Args... args) {
            if (auto live = weak.lock()) live->Post([work, args...] { work(args...); });
        };
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace cv
