#pragma once

#include "engine/core/Math.h"

class Collider;

// Moves the rigid bodies and reports what touches what (docs/physics.md).
class Physics {
public:
    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

    static Vec3 gravity();
    static void SetGravity(Vec3 gravity);

    // The two pass through each other from now on, and nobody is told of it.
    static void IgnorePair(Collider& a, Collider& b);

private:
    friend class Engine;

    // One fixed step, then its contacts and triggers.
    static void Step(float seconds);
    // Puts the nodes of moving bodies `share` of the way from the last step but one to the last.
    static void Interpolate(float share);
};
