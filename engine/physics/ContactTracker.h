#pragma once
#include <vector>

#include "ColliderPair.h"
#include "ContactSide.h"
#include "core/Engine.h"

namespace cv {

class BoxCollider2D;

namespace physics {

/// Knows which trigger pairs overlap, turns each physics step's overlaps into begin, stay and end
/// events, and delivers them (and collision begins) after the Box2D step. Handlers may switch off or
/// destroy colliders meanwhile: their overlaps end at once and the end events join the same delivery.
class ContactTracker {
public:
    struct Overlap {
        ColliderPair key;
        BoxCollider2D* low;
        BoxCollider2D* high;
    };

    /// This step's overlapping trigger pairs (any order, duplicates allowed); queues the events.
    void SetOverlaps(std::vector<Overlap>& now);
    void AddCollision(BoxCollider2D& a, BoxCollider2D& b);
    /// Ends every overlap of a collider that is leaving the world. Its end events go out with the
    /// current or next delivery; an overlap whose begin was never delivered ends silently.
    void EndAllOf(BoxCollider2D& collider);
    /// Sends the queued events to both sides, ends first, then begins, then stays.
    void Deliver(Engine& engine);
    void Clear();

    std::size_t OverlapCount() const { return overlaps_.size(); }

private:
    struct Tracked {
        ColliderPair key;
        Ref<BoxCollider2D> low;
        Ref<BoxCollider2D> high;
        bool announced = false;  // its begin event has been delivered
    };
    struct Event {
        ContactKind kind;
        ColliderPair key;
        ContactSide low;
        ContactSide high;
    };

    void Queue(ContactKind kind, ColliderPair key, BoxCollider2D& low, BoxCollider2D& high);
    /// The tracked pair with this key, or nullptr.
    Tracked* Find(ColliderPair key);
    bool Tracks(const Event& e);
    static void SendTo(Engine& engine, ContactKind kind, const ContactSide& self, const ContactSide& other);

    // Sorted by key; a flat list rebuilt each step into the spare one, so a new pair allocates nothing.
    std::vector<Tracked> overlaps_;
    std::vector<Tracked> spare_;
    std::vector<Event> queued_;
    std::vector<Event> collisions_;  // queued after this step's trigger begins
    std::vector<const Overlap*> stays_;  // this step's continuing overlaps; kept to reuse its memory
};

}  // namespace physics
}  // namespace cv
