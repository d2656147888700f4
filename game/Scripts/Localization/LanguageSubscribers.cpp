/*
 * Keeps the callbacks in order of subscription and calls the live ones. Dead entries are skipped
 * when calling and counting, and removed at the next Subscribe.
 */
#include "LanguageSubscribers.h"

#include <algorithm>

namespace Localization {

void LanguageSubscribers::Subscribe(LanguageSubscriber subscriber) {
    // Dead registrations are never called again; drop them so a long menu session does not pile them up.
    std::erase_if(subscribers_, [](const LanguageSubscriber& s) { return !s.IsAlive(); });
    subscribers_.push_back(std::move(subscriber));
}

void LanguageSubscribers::Unsubscribe(const LanguageSubscriber& subscriber) {
    const auto last = std::find_if(subscribers_.rbegin(), subscribers_.rend(),
                                   [&](const LanguageSubscriber& s) { return s.SamePair(subscriber); });
    // A reverse iterator's base() points one element past it, so it is advanced first. For a match
    // at index 1, last.base() is index 2 and next(last).base() is index 1, the one to erase.
    if (last != subscribers_.rend()) subscribers_.erase(std::next(last).base());
}

void LanguageSubscribers::Invoke() const {
    const std::vector<LanguageSubscriber> snapshot = subscribers_;
    for (const LanguageSubscriber& subscriber : snapshot)
        if (subscriber.IsAlive()) subscriber();
}

std::size_t LanguageSubscribers::Count() const {
    return std::count_if(subscribers_.begin(), subscribers_.end(),
                         [](const LanguageSubscriber& s) { return s.IsAlive(); });
}

}  // namespace Localization
