/*
 * Finds the trigger overlaps between two non-dynamic bodies, for which Box2D makes no contacts.
 * Scan queries the world around each fixture of one body, and ReportFixture, called back for each
 * candidate, relies on own_ and out_ set by Scan.
 */
#include "UnsimulatedOverlapScan.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace cv::physics {

void UnsimulatedOverlapScan::Scan(b2World& world, b2Body& body, std::vector<std::pair<b2Fixture*, b2Fixture*>>& out) {
    out_ = &out;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        own_ = f;
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        world.QueryAABB(this, box);
    }
    own_ = nullptr;
    out_ = nullptr;
}

bool UnsimulatedOverlapScan::ReportFixture(b2Fixture* other) {
    const b2Body* ownBody = own_->GetBody();
    const b2Body* otherBody = other->GetBody();
    // Pairs with a dynamic body get contacts from Box2D; returning true continues the query.
    if (otherBody == ownBody || otherBody->GetType() == b2_dynamicBody) return true;
    if (!own_->IsSensor() && !other->IsSensor()) return true;
    const b2Filter& a = own_->GetFilterData();
    const b2Filter& b = other->GetFilterData();
    if ((a.maskBits & b.categoryBits) == 0 || (b.maskBits & a.categoryBits) == 0) return true;
    // The query compares enlarged boxes, so the shapes need an exact test.
    if (b2TestOverlap(own_->GetShape(), 0, other->GetShape(), 0, ownBody->GetTransform(), otherBody->GetTransform()))
        out_->emplace_back(own_, other);
    return true;
}

}  // namespace cv::physics
