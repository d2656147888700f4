#pragma once
#include <type_traits>
#include <typeinfo>

#include "EmptyHandleError.h"
#include "Object.h"

namespace cv {

/// A weak handle to an engine object: reads as empty once its target is destroyed. Get() returns
/// nullptr then; dereferencing it throws EmptyHandleError instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
    T* operator->() const { return &Target(); }
    T& operator*() const { return Target(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    T& Target() const {
        T* target = Get();
        if (!target) throw EmptyHandleError(typeid(T));
        return *target;
    }

    ObjectId id_;
};

}  // namespace cv
