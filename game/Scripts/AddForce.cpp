/*
 * Start draws both axes independently from one symmetric range, so either direction is equally
 * likely.
 */
#include "AddForce.h"

#include "core/Random.h"
#include "physics/RigidBody2D.h"

void AddForce::Start() {
    const float x = cv::Random::Range(-MaxImpulse, MaxImpulse);
    const float y = cv::Random::Range(-MaxImpulse, MaxImpulse);
    pieceBody->AddImpulse({x, y});
}
