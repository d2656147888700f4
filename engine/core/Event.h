#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Component.h"
#include "Guard.h"
#include "Object.h"

namespace cv {

/// A process-wide list of (object, method) listeners. Invoking works on a snapshot, so listeners
/// may add or remove listeners meanwhile: one added waits for the next invoke, one removed (or
/// cleared) by an earlier listener is not called, and a destroyed listener is skipped. An exception thrown by
/// one listener is logged and the next one is still told. Entries of destroyed listeners are dropped
/// at every invoke and whenever the list has doubled since it was last swept, so lists that outlive
/// scenes do not grow with every scene load.
template <class... Args>
class Event {
public:
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        if (entries_.size() >= sweepAt_) Sweep();
        const Component* component = nullptr;
        if constexpr (std::is_base_of_v<Component, T>) component = target;
        entries_.push_back({target->Id(), KeyOf(method), [target, method](Args... a) { (target->*method)(a...); },
                            component, nextSerial_++});
    }
    /// Removes every registration of the pair.
    template <class T>
    void RemoveAll(T* target, void (T::*method)(Args...)) {
        const Entry probe{target->Id(), KeyOf(method), {}, nullptr, 0};
        std::erase_if(entries_, [&](const Entry& e) {
            if (!e.Same(probe)) return false;
            NoteRemoved(e);
            return true;
        });
    }
    /// Removes the most recent registration of the pair.
    template <class T>
    void RemoveLast(T* target, void (T::*method)(Args...)) {
        const Entry probe{target->Id(), KeyOf(method), {}, nullptr, 0};
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->Same(probe)) {
                NoteRemoved(*it);
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Invoke(Args... args) {
        Sweep();
        if (entries_.empty()) return;
        const std::vector<Entry> snapshot = entries_;
        ++invoking_;
        for (const Entry& e : snapshot) {
            if (!ObjectRegistry::Resolve(e.owner) || WasRemoved(e)) continue;
            GuardedCall(e.component ? std::string_view(e.component->Name()) : "listener", "listener",
                        [&] { e.call(args...); });
        }
        if (--invoking_ == 0) removedMeanwhile_.clear();
    }

    /// Registrations whose owner is still alive.
    std::size_t Count() const {
        return std::count_if(entries_.begin(), entries_.end(),
                             [](const Entry& e) { return ObjectRegistry::Resolve(e.owner) != nullptr; });
    }
    bool HasListeners() const { return Count() > 0; }
    /// Registrations held, those of destroyed listeners not yet swept included.
    std::size_t StoredCount() const { return entries_.size(); }
    void Clear() {
        for (const Entry& e : entries_) NoteRemoved(e);
        entries_.clear();
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        ObjectId owner;
        Key key;
        std::function<void(Args...)> call;
        const Component* component;  // names the listener in a failure's log line; nullptr if not one
        uint64_t serial;             // tells this registration from a later one of the same pair
        bool Same(const Entry& o) const { return owner == o.owner && key == o.key; }
    };
    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

    /// While an invoke runs, a removed registration is remembered so its snapshot copy is not called.
    void NoteRemoved(const Entry& e) {
        if (invoking_ > 0) removedMeanwhile_.push_back(e.serial);
    }
    bool WasRemoved(const Entry& e) const {
        return std::find(removedMeanwhile_.begin(), removedMeanwhile_.end(), e.serial) != removedMeanwhile_.end();
    }

    void Sweep() {
        std::erase_if(entries_, [](const Entry& e) { return ObjectRegistry::Resolve(e.owner) == nullptr; });
        sweepAt_ = std::max<std::size_t>(MinimumSweep, 2 * entries_.size());
    }

    static constexpr std::size_t MinimumSweep = 64;
    std::vector<Entry> entries_;
    std::size_t sweepAt_ = MinimumSweep;
    uint64_t nextSerial_ = 0;
    int invoking_ = 0;                        // invokes on the call stack (a listener may invoke again)
    std::vector<uint64_t> removedMeanwhile_;  // serials removed since the outermost invoke began
};

}  // namespace cv
