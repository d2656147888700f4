/*
 * Hands engine objects their registry slots and takes them back. Retire empties a slot and raises
 * its generation, which turns existing ids stale at once; only Release, run by the destructor,
 * offers the index for reuse.
 */
#include "Object.h"

namespace cv {

Object::Object() : id_(ObjectRegistry::Acquire(this)) {}

Object::~Object() { ObjectRegistry::Release(id_); }

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ObjectRegistry::Retire(id_);
}

ObjectId ObjectRegistry::Acquire(Object* object) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    detail::RegistrySlot& slot = slots_[index];
    slot.object = object;
    return {index, slot.generation};
}

void ObjectRegistry::Retire(ObjectId id) {
    detail::RegistrySlot& slot = slots_[id.index];
    if (slot.generation == id.generation) {
        slot.object = nullptr;
        ++slot.generation;
    }
}

void ObjectRegistry::Release(ObjectId id) {
    // Has no effect after MarkDestroyed, since the generation has already moved on.
    Retire(id);
    freeSlots_.push_back(id.index);
}

}  // namespace cv
