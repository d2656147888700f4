#pragma once
#include <cstdint>
#include <vector>

namespace cv {

/// A generation-checked id of an engine object; index 0 is the empty id.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

/// Base of scene objects and components: owns its registry slot so that handles can tell
/// a live target from a destroyed one, even after its memory has been reused.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    /// False from the moment the object is destroyed (its memory lives until the end of the frame).
    bool IsAlive() const { return !destroyed_; }

protected:
    friend class Engine;
    void MarkDestroyed();

private:
    ObjectId id_;
    bool destroyed_ = false;
};

namespace detail {
struct RegistrySlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
}  // namespace detail

/// The process-wide table behind handles: slot i holds the live object with generation g.
class ObjectRegistry {
public:
    /// The live object with this id, or nullptr when it was destroyed or never existed.
    static Object* Resolve(ObjectId id) {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const detail::RegistrySlot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    friend class Object;
    static ObjectId Acquire(Object* object);
    static void Release(ObjectId id);
    static void Retire(ObjectId id);  // handles read empty; the slot stays taken until Release

    static inline std::vector<detail::RegistrySlot> slots_ = std::vector<detail::RegistrySlot>(1);
    static inline std::vector<uint32_t> freeSlots_;
};

}  // namespace cv
