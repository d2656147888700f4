#pragma once
#include <array>
#include <cstring>
#include <functional>

#include "core/Object.h"

namespace Localization {

/// One (object, method) callback without arguments or result, told when the language changes. It is
/// a dead subscriber once its object is destroyed, and then is never called.
class LanguageSubscriber {
public:
    template <class T>
    LanguageSubscriber(T& target, void (T::*method)())
        : owner_(target.Id()), method_(KeyOf(method)), call_([&target, method] { (target.*method)(); }) {}

    bool IsAlive() const { return cv::ObjectRegistry::Resolve(owner_) != nullptr; }
    /// Calls the method; only for a live subscriber.
    void operator()() const { call_(); }
    /// The same object and method.
    bool SamePair(const LanguageSubscriber& other) const { return owner_ == other.owner_ && method_ == other.method_; }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    cv::ObjectId owner_;
    MethodKey method_;
    std::function<void()> call_;
};

}  // namespace Localization
