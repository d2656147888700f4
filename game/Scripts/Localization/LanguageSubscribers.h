#pragma once
#include <cstddef>
#include <vector>

#include "LanguageSubscriber.h"

namespace Localization {

/// The ordered subscribers of the language-changed notification. Unlike cv::Event, an exception thrown
/// by a subscriber escapes Invoke and ends that round: a label whose key is missing stops the texts
/// after it from being rewritten, and the error reaches the caller that switched the language.
class LanguageSubscribers {
public:
    /// Appends a registration (the same pair may be registered more than once).
    void Subscribe(LanguageSubscriber subscriber);
    /// Removes the most recent registration of the same pair, if any.
    void Unsubscribe(const LanguageSubscriber& subscriber);
    /// Calls every live subscriber in order of subscription. Works on a snapshot, so subscribers
    /// may subscribe and unsubscribe meanwhile; one destroyed meanwhile is skipped.
    void Invoke() const;
    /// Registrations whose object is alive.
    std::size_t Count() const;

private:
    std::vector<LanguageSubscriber> subscribers_;
};

}  // namespace Localization
