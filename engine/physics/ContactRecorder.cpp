/*
 * Collects the id pairs of solid contacts in the order Box2D reports them, skipping a pair when
 * either fixture is a sensor.
 */
#include "ContactRecorder.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace cv::physics {

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) return;
    // Ids are copied out because the contact and its fixtures may be gone before Take is called.
    begun_.emplace_back(a->GetUserData().pointer, b->GetUserData().pointer);
}

}  // namespace cv::physics
