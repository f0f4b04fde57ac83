/*
 * Forwards each call to the one PhysicsWorld, so that users of Physics need not include its
 * header. A change of gravity counts from the next step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

Vec3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    PhysicsWorld::Get().gravity = gravity;
}

void Physics::IgnorePair(Collider& a, Collider& b) {
    PhysicsWorld::Get().IgnorePair(a, b);
}

void Physics::Step(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

void Physics::Interpolate(float share) {
    PhysicsWorld::Get().Interpolate(share);
}
