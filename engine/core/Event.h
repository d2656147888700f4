#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Log.h"
#include "Object.h"

namespace cv {

/// A process-wide list of (object, method) listeners. Invoking works on a snapshot, so listeners
/// may add or remove listeners meanwhile; a destroyed listener is skipped. An exception thrown by
/// one listener is logged and the next one is still told.
template <class... Args>
class Event {
public:
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        entries_.push_back({target->Id(), KeyOf(method), [target, method](Args... a) { (target->*method)(a...); }});
    }
    /// Removes every registration of the pair.
    template <class T>
    void RemoveAll(T* target, void (T::*method)(Args...)) {
        const Entry probe{target->Id(), KeyOf(method), {}};
        std::erase_if(entries_, [&](const Entry& e) { return e.Same(probe); });
    }
    /// Removes the most recent registration of the pair.
    template <class T>
    void RemoveLast(T* target, void (T::*method)(Args...)) {
        const Entry probe{target->Id(), KeyOf(method), {}};
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->Same(probe)) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (!ObjectRegistry::Resolve(e.owner)) continue;
            try {
                e.call(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("listener failed: ") + ex.what());
            } catch (...) {
                Log::Error("listener failed with an unknown exception");
            }
        }
    }

    /// Registrations whose owner is still alive.
    std::size_t Count() const {
        return std::count_if(entries_.begin(), entries_.end(),
                             [](const Entry& e) { return ObjectRegistry::Resolve(e.owner) != nullptr; });
    }
    bool HasListeners() const { return Count() > 0; }
    void Clear() { entries_.clear(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        ObjectId owner;
        Key key;
        std::function<void(Args...)> call;
        bool Same(const Entry& o) const { return owner == o.owner && key == o.key; }
    };
    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

    std::vector<Entry> entries_;
};

}  // namespace cv
