#pragma once

#include "engine/core/Math.h"

class Collider;

struct Contact {
    Collider& other;
    Vec3 point;
    Vec3 normal;  // away from the other
};

// A second base for a component that wants to know what meets the collider on its node. Both sides are told, once,
// after the fixed step in which they met.
class CollisionListener {
public:
    virtual void OnContact(const Contact& /*contact*/) {}
    // One of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

protected:
    ~CollisionListener() = default;
};
