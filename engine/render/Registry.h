#pragma once
#include <cstddef>
#include <vector>

namespace cv {

template <class T>
class Registry;

/// Base of things a Registry lists: it remembers its place so that leaving the list costs O(1),
/// which matters when thousands of block sprites are switched off at once.
class Registered {
    template <class>
    friend class Registry;
    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);
    std::size_t registryIndex_ = NotListed;
};

/// The live members of one kind (sprites, lights, cameras), filled by the components themselves
/// when they are enabled, so drawing never scans the scene. Order is not kept.
template <class T>
class Registry {
public:
    static void Add(T& item) {
        Registered& slot = item;
        if (slot.registryIndex_ != Registered::NotListed) return;
        slot.registryIndex_ = items_.size();
        items_.push_back(&item);
    }
    static void Remove(T& item) {
        Registered& slot = item;
        if (slot.registryIndex_ == Registered::NotListed) return;
        T* last = items_.back();
        items_[slot.registryIndex_] = last;
        static_cast<Registered&>(*last).registryIndex_ = slot.registryIndex_;
        items_.pop_back();
        slot.registryIndex_ = Registered::NotListed;
    }
    static const std::vector<T*>& Items() { return items_; }

private:
    static inline std::vector<T*> items_;
};

}  // namespace cv
