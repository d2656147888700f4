/*
 * Turns each step's list of overlapping pairs into enter, stay and exit events and sends them to
 * both sides. AddCollision holds solid hits back until the next SetOverlaps, which compares the
 * new pairs with the tracked ones and queues everything in order. EndAllOf queues the exits of a
 * collider leaving the world, and Deliver empties the queue. overlaps_ must stay sorted by key,
 * since both the merge and Find depend on it.
 */
#include "ContactTracker.h"

#include <algorithm>

#include "BoxCollider2D.h"
#include "PhysicsHandle.h"
#include "RigidBody2D.h"

namespace cv::physics {

ContactSide ContactSide::Of(BoxCollider2D& collider) {
    RigidBody2D* body = collider.AttachedBody();
    // The tag is copied as text so it can still be read after the object is gone. Without a body,
    // both body references stay empty.
    return {&collider, &collider.Owner(), collider.Owner().Tag(), body, body ? &body->Owner() : nullptr};
}

void ContactTracker::Queue(ContactKind kind, ColliderPair key, BoxCollider2D& low, BoxCollider2D& high) {
    queued_.push_back({kind, key, ContactSide::Of(low), ContactSide::Of(high)});
}

void ContactTracker::SetOverlaps(std::vector<Overlap>& now) {
    // Sorting lets the two lists be merged in one pass, and removing duplicates keeps a pair from
    // being tracked twice.
    std::sort(now.begin(), now.end(), [](const Overlap& a, const Overlap& b) { return a.key < b.key; });
    now.erase(std::unique(now.begin(), now.end(), [](const Overlap& a, const Overlap& b) { return a.key == b.key; }),
              now.end());

    // Ends: tracked pairs missing from this step. Both colliders are still in the world (leaving it
    // goes through EndAllOf), so they can be read.
    auto current = now.begin();
    // With tracked keys 1 and 3 and new keys 3 and 4, pair 1 exits here; below, 3 stays and 4
    // enters.
    for (const Tracked& t : overlaps_) {
        while (current != now.end() && current->key < t.key) ++current;
        if (current != now.end() && current->key == t.key) continue;
        BoxCollider2D* low = t.low.Get();
        BoxCollider2D* high = t.high.Get();
        // A pair whose enter event was never sent gets no exit either.
        if (low && high && t.announced) Queue(ContactKind::TriggerExit, t.key, *low, *high);
    }
    // Begins and stays, merging this step's pairs with the tracked ones.
    spare_.clear();
    stays_.clear();
    auto tracked = overlaps_.begin();
    for (const Overlap& o : now) {
        while (tracked != overlaps_.end() && tracked->key < o.key) ++tracked;
        if (tracked != overlaps_.end() && tracked->key == o.key) {
            // Moving the old entry over keeps its announced flag.
            spare_.push_back(std::move(*tracked));
            // Points into now, which must not be resized until the stays are queued below.
            stays_.push_back(&o);
        } else {
            spare_.push_back({o.key, o.low, o.high});
            Queue(ContactKind::TriggerEnter, o.key, *o.low, *o.high);
        }
    }
    overlaps_.swap(spare_);
    // Held until here so that a step queues its exits and enters first, then collisions, then
    // stays.
    for (Event& e : collisions_) queued_.push_back(std::move(e));
    collisions_.clear();
    for (const Overlap* o : stays_) Queue(ContactKind::TriggerStay, o->key, *o->low, *o->high);
}

void ContactTracker::AddCollision(BoxCollider2D& a, BoxCollider2D& b) {
    const ColliderPair key = ColliderPair::Of(Pack(a.Id()), Pack(b.Id()));
    // The sides keep the order given, which may differ from the key's; collisions are not looked
    // up by key.
    collisions_.push_back({ContactKind::CollisionEnter, key, ContactSide::Of(a), ContactSide::Of(b)});
}

void ContactTracker::EndAllOf(BoxCollider2D& collider) {
    const uintptr_t id = Pack(collider.Id());
    // Erasing keeps the order of the remaining pairs, so the list stays sorted.
    std::erase_if(overlaps_, [&](const Tracked& t) {
        if (t.key.low != id && t.key.high != id) return false;
        if (t.announced) {
            // The leaving collider is alive (it is in its disable hook); the other side may not be.
            const bool selfIsLow = t.key.low == id;
            BoxCollider2D* other = (selfIsLow ? t.high : t.low).Get();
            ContactSide self = ContactSide::Of(collider);
            // If the other collider is gone, its side stays empty: the leaving collider still gets
            // its exit, and nothing is sent to the missing one.
            ContactSide otherSide = other ? ContactSide::Of(*other) : ContactSide{};
            queued_.push_back({ContactKind::TriggerExit, t.key, selfIsLow ? std::move(self) : std::move(otherSide),
                               selfIsLow ? std::move(otherSide) : std::move(self)});
        }
        return true;
    });
}

ContactTracker::Tracked* ContactTracker::Find(ColliderPair key) {
    auto it = std::lower_bound(overlaps_.begin(), overlaps_.end(), key,
                               [](const Tracked& t, ColliderPair k) { return t.key < k; });
    return it != overlaps_.end() && it->key == key ? &*it : nullptr;
}

bool ContactTracker::Tracks(const Event& e) {
    // An enter or stay is stale once its pair is no longer tracked. Exits and collisions go out
    // regardless.
    if (e.kind != ContactKind::TriggerEnter && e.kind != ContactKind::TriggerStay) return true;
    return Find(e.key) != nullptr;
}

void ContactTracker::SendTo(Engine& engine, ContactKind kind, const ContactSide& self, const ContactSide& other) {
    const Contact2D contact{other.collider, other.object, other.tag, other.body};
    SceneObject* object = self.object.Get();
    if (object) engine.SendContact(*object, kind, contact);
    // Stops an object that holds both collider and body from hearing the event twice. With the
    // collider on a child, both the child and the body's object are told.
    if (self.bodyObject == self.object) return;
    if (SceneObject* bodyObject = self.bodyObject.Get()) engine.SendContact(*bodyObject, kind, contact);
}

void ContactTracker::Deliver(Engine& engine) {
    // Index loop over a growing queue: handlers that switch colliders off append end events here.
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        // Copied because a handler may append to the queue and move its storage.
        const Event e = queued_[i];
        if (!Tracks(e)) continue;
        // Marked before sending, so that a handler which switches a collider off during the enter
        // still causes an exit. Find cannot fail here, as Tracks has just found the pair.
        if (e.kind == ContactKind::TriggerEnter) Find(e.key)->announced = true;
        SendTo(engine, e.kind, e.low, e.high);
        // The first side's handlers may have ended the pair, so it is checked again before the
        // second side is told.
        if (!Tracks(e)) continue;
        SendTo(engine, e.kind, e.high, e.low);
    }
    queued_.clear();
}

// Drops pairs and pending events without sending any exits.
void ContactTracker::Clear() {
    overlaps_.clear();
    queued_.clear();
    collisions_.clear();
}

}  // namespace cv::physics
